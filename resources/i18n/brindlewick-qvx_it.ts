<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>Il file non è una configurazione esportata da Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>Non è un file normale.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>La cartella di ricerca non esiste: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Espressione regolare non valida nel nome: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Espressione regolare non valida nel contenuto: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Espressione regolare non valida nei metadati: %1</translation>
    </message>
    <message>
        <source>Patrón de nombre inválido: %1</source>
        <translation>Modello del nome non valido: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Elenco di estensioni non valido: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>La dimensione minima è maggiore della massima.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>La data iniziale è successiva a quella finale.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Argomenti:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Mostra questo aiuto sulle opzioni.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Mostra l&apos;aiuto, con le opzioni generali di Qt.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Opzione sconosciuta: «%1».</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Manca un valore dopo «%1».</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>«%1» non accetta valori.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>Apri le impostazioni.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>Nascondi i recinti e le icone, o mostrali di nuovo.</translation>
    </message>
    <message>
        <source>Cerrar Brindlewick Quorvane.</source>
        <translation>Chiudi Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>Porta i recinti sopra le finestre, o rimandali indietro (da assegnare a una scorciatoia del desktop).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>Esporta l&apos;intera configurazione in un file.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>Importa una configurazione esportata.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>Organizzatore di icone del desktop.</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>La configurazione salvata era danneggiata ed è stata messa da parte; Brindlewick Quorvane riparte da zero.
%1</translation>
    </message>
    <message>
        <source>Cierre Brindlewick Quorvane para exportar o importar desde la línea de órdenes.</source>
        <translation>Chiudi Brindlewick Quorvane per esportare o importare dalla riga di comando.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>Impossibile esportare: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Brindlewick Quorvane.</source>
        <translation>Configurazione importata. Verrà applicata alla prossima apertura di Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Brindlewick Quorvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>Nessuna sessione grafica: Brindlewick Quorvane si apre sul desktop dell&apos;utente, non da una connessione remota (SSH) né da uno script.</translation>
    </message>
    <message>
        <source>no se pudo guardar la copia «%1» de la configuración actual (%2)</source>
        <translation>impossibile salvare la copia «%1» della configurazione attuale (%2)</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; sigue en su sitio sin cambios y Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>La configurazione salvata non è stata né letta né messa da parte; resta al suo posto senza modifiche e Brindlewick Quorvane riparte da zero.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer; se conserva y no se sobrescribe.
%1</source>
        <translation>Non è stato possibile leggere la configurazione salvata; viene conservata e non sovrascritta.
%1</translation>
    </message>
    <message>
        <source>No se pudo exportar: la configuración guardada no se pudo leer, y no se exporta la predeterminada en su lugar.</source>
        <translation>Impossibile esportare: non è stato possibile leggere la configurazione salvata, e al suo posto non viene esportata quella predefinita.</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ya está en marcha, pero no respondió a tiempo.</source>
        <translation>Brindlewick Quorvane è già in esecuzione, ma non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>Impossibile importare «%1». %2</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>Cestino</translation>
    </message>
</context>
<context>
    <name>qv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>Colore dello sfondo:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>Opacità dello sfondo:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>Colore del titolo:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>Colore del testo del titolo:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>Intensità del colore:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>Saturazione del colore:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>Contorno:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>Mostra un contorno sottile</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>Nomi delle icone:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>Su più righe</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>Su una riga</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>Nascosti (visibili al passaggio del mouse)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>Tingere le icone:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>Nessuna tinta</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>Con un colore</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>Automatico, secondo lo sfondo del desktop</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>Colore della tinta:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>Intensità della tinta:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>Neon:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>Colori neon, con bagliore</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>Come il generale</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>Quello dell’interfaccia</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>Carattere del titolo:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>Carattere del titolo</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Dimensione delle icone:</translation>
    </message>
</context>
<context>
    <name>qv::ColorButton</name>
    <message>
        <source>Tomar un color de la pantalla</source>
        <translation>Preleva un colore dallo schermo</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>Scegli un colore</translation>
    </message>
</context>
<context>
    <name>qv::Controller</name>
    <message>
        <source>Antes de importar</source>
        <translation>Prima dell&apos;importazione</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>Impossibile salvare la configurazione: %1</translation>
    </message>
    <message>
        <source>Otro programa ya usa esa combinación de teclas. Elija otra para la vista rápida.</source>
        <translation>Un altro programma usa già questa combinazione di tasti. Scegline un&apos;altra per la vista rapida.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>Volte usato</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Mostra recinti e icone</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Nascondi recinti e icone</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>Vista rapida: porta i recinti in primo piano</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>Esci da %1</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>Nuovo recinto</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>senza titolo</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>Elimina il portale della cartella</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>Eliminare il portale della cartella «%1»?
La cartella e i suoi file restano come sono; nessun file viene eliminato.</translation>
    </message>
    <message>
        <source>Borrar el Burrowlink</source>
        <translation>Elimina il Burrowlink</translation>
    </message>
    <message>
        <source>¿Borrar el Burrowlink «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>Eliminare il Burrowlink «%1»?
I file che mostra restano nelle loro cartelle; nessun file viene eliminato.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Elimina il recinto</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>Eliminare il recinto «%1»?
Le sue icone tornano sulla scrivania; nessun file viene eliminato.</translation>
    </message>
    <message>
        <source>No se pudo guardar la copia de seguridad de la disposición; no se cambió nada: %1</source>
        <translation>Impossibile salvare la copia di sicurezza della disposizione; non è stato cambiato nulla: %1</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>Prima del ripristino</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>Immagini e multimedia</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>Programmi</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Impossibile rinominare</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>Il nome «%1» non è valido.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>Avviatore non attendibile</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>L’avviatore «%1» non è contrassegnato come attendibile.
Eseguilo solo se sai da dove proviene.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>Considera attendibile ed esegui</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>Non è stato possibile</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>Impossibile aprire «%1».</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Impossibile aprire</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Elimina definitivamente</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Eliminare definitivamente «%1»?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>Eliminare definitivamente gli elementi selezionati (%1)?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>Questa azione non passa dal cestino e non può essere annullata.</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades de «%1».</source>
        <translation>Impossibile mostrare le proprietà di «%1».</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades</source>
        <translation>Impossibile mostrare le proprietà</translation>
    </message>
    <message>
        <source>Se cambia en la configuración, en la página «%1».</source>
        <translation>Si cambia nelle impostazioni, nella pagina «%1».</translation>
    </message>
</context>
<context>
    <name>qv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>Fai clic con il tasto destro sul desktop per aprire il menu di %1</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>Crea recinto qui</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>Crea un portale di cartella…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>Cartella che il portale mostrerà</translation>
    </message>
    <message>
        <source>Crear un Burrowlink…</source>
        <translation>Crea un Burrowlink…</translation>
    </message>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>La configurazione di Brindlewick Quorvane è bloccata</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane…</source>
        <translation>Impostazioni di Brindlewick Quorvane…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Esci da Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>Disponi le icone libere</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>Riordina il desktop con le regole</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>Aggiungi una pagina</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Mostra recinti e icone</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Nascondi recinti e icone</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>Desktop di %1</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Sfondo…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>Menu del desktop di %1…</translation>
    </message>
    <message>
        <source>Escritorio del sistema</source>
        <translation>Desktop del sistema</translation>
    </message>
    <message>
        <source>Menú propio del escritorio…</source>
        <translation>Menu proprio del desktop…</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio para abrir su propio menú</source>
        <translation>Fai clic con il tasto destro sul desktop per aprire il suo menu</translation>
    </message>
</context>
<context>
    <name>qv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>Aspetto di «%1»</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>Le modifiche si vedono subito. Ciò che è segnato «Come il generale» segue la configurazione generale.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>Tutto come il generale</translation>
    </message>
</context>
<context>
    <name>qv::FenceBody</name>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>Non ci sono file di questo tipo nelle cartelle scelte.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message>
        <source>Renombrar separador</source>
        <translation>Rinomina separatore</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>Rimuovi separatore</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>Togli dal recinto</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Incolla</translation>
    </message>
</context>
<context>
    <name>qv::FenceWidget</name>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>La configurazione di Brindlewick Quorvane è bloccata</translation>
    </message>
    <message>
        <source>Renombrar el cerco</source>
        <translation>Rinomina il recinto</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>Visualizza come</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>Usa l&apos;impostazione generale</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Sempre visibile</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Visibile al passaggio del mouse</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Nascosto</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>Aspetto del recinto…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>Srotola</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>Arrotola</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>Consenti di entrare nelle sottocartelle</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>Torna alla cartella del portale</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Apri la cartella</translation>
    </message>
    <message>
        <source>Qué muestra el Burrowlink…</source>
        <translation>Cosa mostra il Burrowlink…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>Aggiungi un separatore</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>Cerca…</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>Sposta sullo schermo</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>Su tutte le pagine</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>Stacca questa scheda</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>Blocca il recinto</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Escludi dall&apos;occultamento rapido</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>Invisibile fino al passaggio del mouse</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Elimina il recinto</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>Elimina questa scheda</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>senza titolo</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>La selezione in «%1» (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>Il portale di cartella «%1»: %2</translation>
    </message>
    <message>
        <source>Los archivos del Burrowlink «%1»</source>
        <translation>I file del Burrowlink «%1»</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>I file e le cartelle del recinto «%1»</translation>
    </message>
</context>
<context>
    <name>qv::FileOps</name>
    <message>
        <source>No se pudo crear el enlace «%1».</source>
        <translation>Impossibile creare il collegamento «%1».</translation>
    </message>
    <message>
        <source>«%1» es un archivo especial (tubería, socket o dispositivo) y no se puede copiar.</source>
        <translation>«%1» è un file speciale (pipe, socket o dispositivo) e non può essere copiato.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>Impossibile creare la cartella «%1».</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>Non è possibile portare una cartella dentro se stessa: %1</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original.</source>
        <translation>«%1» è stato copiato, ma non è stato possibile eliminare l&apos;originale.</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>Il nome «%1» non è valido.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>Esiste già un elemento chiamato «%1».</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>Impossibile rinominare «%1».</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Impossibile eliminare: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>Impossibile sostituire «%1».</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>Il file esiste già</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.
¿Qué desea hacer?</source>
        <translation>Sul desktop esiste già un elemento chiamato «%1».
Cosa desidera fare?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>Mantieni entrambi</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>Fai lo stesso per gli altri conflitti</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>Impossibile</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>Spostamento sul desktop…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>Copia sul desktop…</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>Si sono verificati dei problemi</translation>
    </message>
    <message>
        <source>No se pudo copiar «%1»: %2</source>
        <translation>Impossibile copiare «%1»: %2</translation>
    </message>
    <message>
        <source>No se pudo leer la carpeta «%1»: %2</source>
        <translation>Impossibile leggere la cartella «%1»: %2</translation>
    </message>
    <message>
        <source>«%1» no es una ruta absoluta.</source>
        <translation>«%1» non è un percorso assoluto.</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera «%1»: %2</source>
        <translation>Impossibile spostare «%1» nel cestino: %2</translation>
    </message>
</context>
<context>
    <name>qv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Bienvenido a Brindlewick Quorvane</source>
        <translation>Benvenuto in Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Brindlewick Quorvane ordina le icone del desktop in recinti: aree con un titolo che si possono spostare, arrotolare e nascondere. Per prima cosa, scelga la lingua.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>Le icone di %1</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>D’ora in poi Brindlewick Quorvane disegna tutte le icone del desktop, dentro e fuori dai recinti. Se %1 continua a mostrare le sue, si vedranno due volte.</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>Recinti suggeriti</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Brindlewick Quorvane può creare quattro recinti, Cartelle, Documenti, Immagini e multimedia, e Programmi, e sistemarvi ciò che è già sul desktop. I nuovi file andranno automaticamente nel loro recinto.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>Crea i recinti suggeriti e ordina il desktop</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>Tutto pronto</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• Per creare un recinto, fai clic destro e trascina sul desktop.
• Un doppio clic sul titolo arrotola il recinto.
• Un doppio clic su uno spazio vuoto del desktop nasconde e mostra di nuovo i recinti e le icone.
• Le impostazioni sono nel menu del desktop e nell’icona dell’area di notifica.</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>Avvia Brindlewick Quorvane con la sessione</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio</source>
        <translation>Le icone proprie del desktop</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si el escritorio sigue mostrando los suyos, se verán dos veces.</source>
        <translation>D’ora in poi Brindlewick Quorvane disegna tutte le icone del desktop, dentro e fuori dai recinti. Se il desktop continua a mostrare le sue, si vedranno due volte.</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio (clic derecho en un espacio vacío). También se abre al iniciar Brindlewick Quorvane otra vez, por ejemplo desde el menú de aplicaciones.</source>
        <translation>• Per creare un recinto, fai clic destro e trascina sul desktop.
• Un doppio clic sul titolo arrotola il recinto.
• Un doppio clic su uno spazio vuoto del desktop nasconde e mostra di nuovo i recinti e le icone.
• Le impostazioni sono nel menu del desktop (clic destro su uno spazio vuoto). Si aprono anche avviando di nuovo Brindlewick Quorvane, ad esempio dal menu delle applicazioni.</translation>
    </message>
</context>
<context>
    <name>qv::GlobalShortcuts</name>
    <message>
        <source>El atajo no funciona en esta sesión: el escritorio no ofrece atajos de teclado globales a los programas (el portal GlobalShortcuts), y en una sesión Wayland las teclas no llegan a un programa X11 mientras se usan otras ventanas. Puede asignar la orden «brindlewick-qvx --peek» a un atajo en la configuración del escritorio.</source>
        <translation>La scorciatoia non funziona in questa sessione: il desktop non offre scorciatoie da tastiera globali ai programmi (il portale GlobalShortcuts) e in una sessione Wayland i tasti non arrivano a un programma X11 mentre si usano altre finestre. Puoi assegnare il comando «brindlewick-qvx --peek» a una scorciatoia nelle impostazioni del desktop.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: esa tecla no se puede usar en un atajo global. Elija otra combinación.</source>
        <translation>La scorciatoia «%1» non è stata assegnata: quel tasto non si può usare in una scorciatoia globale. Scegli un’altra combinazione.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: otro programa ya usa esa combinación de teclas. Elija otra.</source>
        <translation>La scorciatoia «%1» non è stata assegnata: un altro programma usa già questa combinazione di tasti. Scegline un’altra.</translation>
    </message>
</context>
<context>
    <name>qv::HelpWindow</name>
    <message numerus="yes">
        <source>%n resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%n risultato. Con F3 si passa alla corrispondenza successiva della pagina.</numerusform>
            <numerusform>%n risultati. Con F3 si passa alla corrispondenza successiva della pagina.</numerusform>
        </translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>«%1» non è stato trovato nel manuale.</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>Inizio del manuale</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>Cerca nel manuale…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Risultati</translation>
    </message>
</context>
<context>
    <name>qv::ItemView</name>
    <message>
        <source>Papelera</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Apri con…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Elimina definitivamente</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Escludi dall&apos;occultamento rapido</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Proprietà</translation>
    </message>
</context>
<context>
    <name>qv::Messages</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>qv::NativeDesktop</name>
    <message>
        <source>Configuración de pantalla</source>
        <translation>Impostazioni schermo</translation>
    </message>
    <message>
        <source>Personalizar</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>Apri terminale</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», elija «Escritorio» en lugar de «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>Fai clic destro sul desktop e scegli «Configura desktop e sfondo…». In «Disposizione», scegli «Desktop» invece di «Vista delle cartelle» e premi «Applica».</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», vuelva a elegir «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>Fai clic destro sul desktop e scegli «Configura desktop e sfondo…». In «Disposizione», scegli di nuovo «Vista delle cartelle» e premi «Applica».</translation>
    </message>
</context>
<context>
    <name>qv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>Fatto, l’ho cambiato</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Brindlewick Quorvane está abierto</source>
        <translation>Nascondi le icone di %1 mentre Brindlewick Quorvane è aperto</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane disegna tutte le icone del desktop. Quelle di %1 tornano da sole quando Brindlewick Quorvane si chiude.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>%1 mostra le proprie icone sotto Brindlewick Quorvane: si vedranno due volte.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>Questo desktop non disegna icone proprie: non serve cambiare nulla.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 mostra le proprie icone sotto Brindlewick Quorvane. Conviene nasconderle perché non compaiano due volte.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>Nascondi le icone di %1</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>Le icone di %1 sono nascoste: Brindlewick Quorvane le sostituisce.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>Mostra di nuovo le icone di %1</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>Impossibile sapere se %1 mostra le proprie icone.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>Impossibile effettuare la modifica: %1</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio mientras Brindlewick Quorvane está abierto</source>
        <translation>Nascondi le icone proprie del desktop mentre Brindlewick Quorvane è aperto</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los propios del escritorio vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane disegna tutte le icone del desktop. Quelle proprie del desktop tornano da sole quando Brindlewick Quorvane si chiude.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>Il desktop mostra le proprie icone sotto Brindlewick Quorvane: si vedranno due volte.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>Il desktop mostra le proprie icone sotto Brindlewick Quorvane. Conviene nasconderle perché non compaiano due volte.</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio</source>
        <translation>Nascondi le icone proprie del desktop</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>Le icone proprie del desktop sono nascoste: Brindlewick Quorvane le sostituisce.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos propios del escritorio</source>
        <translation>Mostra di nuovo le icone proprie del desktop</translation>
    </message>
    <message>
        <source>No se pudo consultar si el escritorio muestra sus propios íconos.</source>
        <translation>Impossibile sapere se il desktop mostra le proprie icone.</translation>
    </message>
</context>
<context>
    <name>qv::ProgramChooser</name>
    <message>
        <source>Abrir con</source>
        <translation>Apri con</translation>
    </message>
    <message>
        <source>Elija el programa que abre «%1»:</source>
        <translation>Scegli il programma che apre «%1»:</translation>
    </message>
    <message>
        <source>Usar siempre este programa para los archivos de tipo «%1»</source>
        <translation>Usa sempre questo programma per i file di tipo «%1»</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Ningún programa instalado abre archivos de tipo «%1».</source>
        <translation>Nessun programma installato apre i file di tipo «%1».</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1» como programa predeterminado.
%2</source>
        <translation>Impossibile salvare «%1» come programma predefinito.
%2</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>Impossibile avviare il programma «%1».</translation>
    </message>
    <message>
        <source>Ningún programa instalado dice que abre archivos de este tipo. Estos son todos los programas instalados.</source>
        <translation>Nessun programma installato dichiara di aprire i file di questo tipo. Ecco tutti i programmi installati.</translation>
    </message>
</context>
<context>
    <name>qv::SaveNotice</name>
    <message>
        <source>No se pudo guardar la configuración al salir; se pierden los cambios que no se guardaron: %1</source>
        <translation>Impossibile salvare la configurazione all’uscita; le modifiche non salvate vanno perse: %1</translation>
    </message>
</context>
<context>
    <name>qv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Cerca file</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Criteri di ricerca</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Una o più estensioni separate da virgole, con caratteri jolly se serve. Si aggiungono al filtro del nome.</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Testo nel file...</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Autore, titolo, fotocamera, artista...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Cerca in ciò che il file dice di sé: autore e titolo di documenti e PDF, fotocamera e data delle foto, artista e album della musica. Non distingue le maiuscole.</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>nessun limite</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>Cerca nelle sottocartelle</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Includi i file nascosti</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Includi le cartelle</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Mostra anche le cartelle il cui nome corrisponde. Non vale per le ricerche per contenuto, dimensione, estensione o metadati.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Usa espressione regolare (nome, contenuto e metadati)</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>tra</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Nome (caratteri jolly):</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Estensioni:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Contenuto:</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Metadati:</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>Cerca in:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Modificato:</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>El tamaño mínimo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>La dimensione minima «%1» non è un numero intero di byte: scrivila senza unità.</translation>
    </message>
    <message>
        <source>El tamaño máximo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>La dimensione massima «%1» non è un numero intero di byte: scrivila senza unità.</translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>Non c’è nulla in cui cercare: questo recinto è vuoto.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Ricerca in corso...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Ricerca in corso... %Ln trovato</numerusform>
            <numerusform>Ricerca in corso... %Ln trovati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Interrotto: %Ln risultato.</numerusform>
            <numerusform>Interrotto: %Ln risultati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln risultato trovato.</numerusform>
            <numerusform>%Ln risultati trovati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Apri con…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Copia percorso</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Copia nome</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Elimina definitivamente</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Proprietà</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>Aprire %Ln elemento contemporaneamente?</numerusform>
            <numerusform>Aprire %Ln elementi contemporaneamente?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>Spostare «%1» nel cestino?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Spostare %Ln elemento nel cestino?</numerusform>
            <numerusform>Spostare %Ln elementi nel cestino?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::SettingsDialog</name>
    <message>
        <source>Carpetas</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>Archivi compressi</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>Programmi e lanciatori</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>Recinti</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>Occultamento</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>Disposizioni</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>Distribuzione</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Esci da Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>Barra del titolo</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Sempre visibile</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Visibile al passaggio del mouse</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Nascosto</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>Titolo dei recinti:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>Senza titolo, il recinto si sposta trascinandone lo sfondo. Ogni recinto può avere una propria impostazione dal suo menu.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>Recinti arrotolati</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>Un doppio clic sul titolo arrotola il recinto lasciando solo il titolo.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>Al passaggio del mouse</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>Al clic sul titolo</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>Quando il mouse si ferma sopra</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>Srotolare temporaneamente:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>Attesa:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>Aggancio durante spostamento e ridimensionamento</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>Allinea agli altri recinti e ai bordi dello schermo</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>dimensioni icona</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>Spaziatura:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>Aggancia a una griglia di</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>Pagine del desktop</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>Usa più pagine di recinti</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>Numero di pagine:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>Attesa sul bordo:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>Per cambiare pagina, trascinate uno spazio vuoto del desktop con il tasto sinistro fino al bordo sinistro o destro dello schermo e attendete un momento; potete anche sceglierla nel menu del desktop, «Pagine». Ogni recinto sceglie la sua pagina dal suo menu; può stare su tutte.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>Per creare un recinto, fate clic destro e trascinate sul desktop, oppure scegliete «Crea recinto qui» nel menu del desktop.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>Piccola</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>Molto grande</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>Enorme</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Dimensione delle icone:</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Windows. Ecosistema Brindlewick.</source>
        <translation>Organizzatore di icone del desktop per Windows. Ecosistema Brindlewick.</translation>
    </message>
    <message>
        <source>Banderas: dibujos simplificados hechos para Brindlewick Quorvane.</source>
        <translation>Bandiere: disegni semplificati realizzati per Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>Un&apos;istantanea conserva i recinti, il loro contenuto, le loro posizioni in ogni combinazione di monitor e le regole. Quando ne ripristinate una, la disposizione attuale viene prima salvata, nel caso vogliate tornare indietro.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>Salva un&apos;istantanea…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>Ripristinare «%1»? La disposizione attuale viene prima salvata come istantanea.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>Eliminare l&apos;istantanea «%1»?</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>È del tipo</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>Ha l&apos;estensione</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>Il nome corrisponde a</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>Modificato meno di (giorni) fa</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>Modificato più di (giorni) fa</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>Pesa più di (KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>Pesa meno di (KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>La destinazione contiene</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>Tutto il resto</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>Ogni nuovo file del desktop va nel recinto della prima regola che soddisfa, dall&apos;alto in basso. «Tutto il resto» riceve ciò che non ne soddisfa nessuna; conviene lasciarla per ultima.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>Applica le regole ai nuovi file</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>Condizione</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>Recinto</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(senza titolo)</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(qualsiasi file)</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>Ordina il desktop ora</translation>
    </message>
    <message>
        <source>Se ordenaron %1 íconos.</source>
        <translation>Sono state ordinate %1 icone.</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>Create prima un recinto: le regole mandano i file nei recinti.</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>L’aspetto generale dei recinti e delle icone del desktop. Ogni recinto può cambiarlo dal suo menu, «Aspetto del recinto…».</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>Colori, caratteri e icone</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>Scurisci un po’ la barra del titolo</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>Classiche</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>Arrotondate</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>Segmentate</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>Sottolineate</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Stile:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>Mostra il colore di ogni scheda anche se non è attiva</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>Per creare schede, trascina un recinto dal titolo e rilascialo sul titolo di un altro.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>Camaleonte</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>Fondi le icone con lo sfondo e mostrale nitide quando il mouse si avvicina</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>Visibilità a riposo:</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane (*.%1.json *.quorvane.json)</source>
        <translation>Configurazione di Brindlewick Quorvane (*.%1.json *.quorvane.json)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>Esporta la configurazione</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Reemplazarlo?</source>
        <translation>«%1» esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>Importa una configurazione</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>La configurazione attuale viene sostituita (prima viene salvata come istantanea). Continuare?</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>Esporta e importa</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>Un solo file con tutta la configurazione: recinti, disposizioni, regole e aspetto. Serve a installare la stessa su più PC.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>Importa…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>Configurazione centrale</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>Carica all’avvio da:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Brindlewick Quorvane lo importa al iniciar.</source>
        <translation>Se il file è cambiato dall’ultima volta (per esempio in una cartella condivisa di rete), Brindlewick Quorvane lo importa all’avvio.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>Modelli di distribuzione</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>Bloccata: recinti fissi e configurazione bloccata</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>Flessibile: recinti fissi, configurazione libera</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>Libera: niente bloccato</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>Applicare «%1»?</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>Blocca la configurazione (non si possono creare, modificare né eliminare recinti)</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>Avvia Brindlewick Quorvane con la sessione</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>Apri la procedura guidata di benvenuto</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>Icone del desktop di %1</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>Occultamento rapido</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>Un doppio clic su uno spazio vuoto del desktop nasconde e mostra di nuovo i recinti e le icone</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>Nascondi solo i recinti e lascia visibili le icone libere</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>Perché un recinto o un’icona resti sempre visibile, scegli «Escludi dall&apos;occultamento rapido» nel suo menu.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>Occultamento automatico</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>Nascondi recinti e icone dopo:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>Mostrali di nuovo quando si torna a usare il computer</translation>
    </message>
    <message>
        <source>No disponible: Brindlewick Quorvane se compiló sin KIdleTime (paquete kf6-kidletime-devel).</source>
        <translation>Non disponibile: Brindlewick Quorvane è stato compilato senza KIdleTime (pacchetto kf6-kidletime-devel).</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>Vista rapida</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>Porta i recinti sopra le finestre aperte. Per tornare, usa la stessa scorciatoia, Esc o un clic su uno spazio vuoto.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>Scorciatoia:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>Alterna: una volta la porta, un’altra la rimanda</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>Finché resta premuto</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>El atajo vale en todo Windows. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>La scorciatoia vale in tutto Windows. Se un altro programma usa già quella combinazione, viene segnalato quando la cambi.</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ Il desktop ha registrato un’altra combinazione per la vista rapida: «%1». Si cambia nelle impostazioni del desktop, nella pagina di %2.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ Il desktop usa già questa combinazione per «%1»: la vista rapida non risponderà. Scegline un’altra.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Brindlewick.</source>
        <translation>Organizzatore di icone del desktop per Linux. Ecosistema Brindlewick.</translation>
    </message>
    <message>
        <source>Íconos propios del escritorio</source>
        <translation>Icone proprie del desktop</translation>
    </message>
    <message>
        <source>El atajo vale en todo el escritorio. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>La scorciatoia vale in tutto il desktop. Se un altro programma usa già quella combinazione, viene segnalato quando la cambi.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>Impossibile importare «%1». %2</translation>
    </message>
    <message>
        <source>«%1» no es un archivo normal; elija otro nombre.</source>
        <translation>«%1» non è un file normale; scegli un altro nome.</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %1)</source>
        <translation>Salva un&apos;istantanea automatica al giorno (si conservano le ultime %1)</translation>
    </message>
</context>
<context>
    <name>qv::ShellBackend</name>
    <message>
        <source>El escritorio de esta sesión no deja poner ventanas en la capa del escritorio, debajo de las demás. Brindlewick Quorvane se muestra en una ventana normal.</source>
        <translation>Il desktop di questa sessione non permette di mettere finestre nel livello del desktop, sotto le altre. Brindlewick Quorvane viene mostrato in una finestra normale.</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>il file è troppo grande</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>il contenuto non è un oggetto JSON</translation>
    </message>
    <message>
        <source>no se pudo crear la carpeta %1: %2</source>
        <translation>impossibile creare la cartella %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>il file è troppo grande</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>il contenuto non è un oggetto JSON</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>impossibile mettere da parte il file (%1); viene conservato invariato</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>non c&apos;è un nome libero</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>il file %1 non è stato né letto né messo da parte; non viene sovrascritto</translation>
    </message>
    <message>
        <source>La configuración ocuparía %1 MiB, más de los %2 MiB que se pueden cargar.</source>
        <translation>La configurazione occuperebbe %1 MiB, più dei %2 MiB che si possono caricare.</translation>
    </message>
</context>
<context>
    <name>qv::WormholeDialog</name>
    <message>
        <source>Qué muestra el Burrowlink</source>
        <translation>Cosa mostra il Burrowlink</translation>
    </message>
    <message>
        <source>Crear un Burrowlink</source>
        <translation>Crea un Burrowlink</translation>
    </message>
    <message>
        <source>Burrowlink: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Burrowlink: una specie di cunicolo spaziale!… Mostra, senza spostarli né copiarli, i file di un tipo che si trovano in qualsiasi cartella della tua cartella personale.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>Cosa mostra</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>File di queste categorie:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>File di questi formati:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>Cerca un formato</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>Conteggio dei file della tua cartella personale…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>Dove cerca</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>In tutta la mia cartella personale</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>Solo in queste cartelle:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>Aggiungi…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>Includi cartelle e file nascosti</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>Includi altri dischi montati nella mia cartella personale</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>Cartelle da non esplorare:</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>Mostra al massimo:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>File trovati nella tua cartella personale: %1</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>Cartella in cui cercare</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>La cartella deve trovarsi nella tua cartella personale.</translation>
    </message>
</context>
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir la entrada de inicio con la sesión.</source>
        <translation>Impossibile scrivere la voce di avvio con la sessione.</translation>
    </message>
</context>
<context>
    <name>qv::desktop</name>
    <message>
        <source>No hay ningún programa instalado para abrir archivos.</source>
        <translation>Non è installato alcun programma per aprire i file.</translation>
    </message>
    <message>
        <source>El elemento ya no existe.</source>
        <translation>L’elemento non esiste più.</translation>
    </message>
    <message>
        <source>Ningún programa abre este tipo de archivo.</source>
        <translation>Nessun programma apre questo tipo di file.</translation>
    </message>
    <message>
        <source>El programa que debía abrirlo falló.</source>
        <translation>Il programma che doveva aprirlo non è riuscito.</translation>
    </message>
    <message>
        <source>El gestor de archivos falló: %1</source>
        <translation>Il gestore di file non è riuscito: %1</translation>
    </message>
    <message>
        <source>El enlace apunta a «%1», que no existe.</source>
        <translation>Il collegamento punta a «%1», che non esiste.</translation>
    </message>
</context>
<context>
    <name>qv::fileio</name>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1 no es un archivo normal</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <source>no se pudo leer %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::launcher</name>
    <message>
        <source>No se abre «%1»: es un lanzador que no es de confianza. Solo se abren los lanzadores instalados en el sistema y los archivos propios que son ejecutables por su dueño y que nadie más puede modificar.</source>
        <translation>«%1» non viene aperto: è un avviatore non attendibile. Si aprono solo gli avviatori installati nel sistema e i propri file eseguibili dal proprietario che nessun altro può modificare.</translation>
    </message>
    <message>
        <source>No se encuentra el programa «%1».</source>
        <translation>Impossibile trovare il programma «%1».</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>Impossibile avviare il programma «%1».</translation>
    </message>
    <message>
        <source>El lanzador no indica ningún programa ni dirección que se pueda abrir.</source>
        <translation>L’avviatore non indica alcun programma né indirizzo che si possa aprire.</translation>
    </message>
    <message>
        <source>El lanzador apunta a algo que no existe: %1</source>
        <translation>Il lanciatore punta a qualcosa che non esiste: %1</translation>
    </message>
    <message>
        <source>El lanzador apunta a otro lanzador («%1»), que no se abre desde aquí.</source>
        <translation>Il lanciatore punta a un altro lanciatore («%1»), che non si apre da qui.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>No se pudo escribir el registro para restaurarlo: %1</source>
        <translation>Impossibile scrivere le informazioni per ripristinarlo: %1</translation>
    </message>
    <message>
        <source>%1 no respondió</source>
        <translation>%1 non ha risposto</translation>
    </message>
    <message>
        <source>copia de seguridad no válida</source>
        <translation>copia di sicurezza non valida</translation>
    </message>
    <message>
        <source>No hay papelera: no existe la carpeta %1.</source>
        <translation>Non c’è un cestino: la cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>No hay papelera que lo acoja; se dejó donde estaba.</source>
        <translation>Non c’è un cestino che lo accolga; è stato lasciato dov’era.</translation>
    </message>
</context>
</TS>
