<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>Het bestand is geen uit Brindlewick Quorvane geëxporteerde configuratie.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>De zoekmap bestaat niet: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Ongeldige reguliere expressie in de naam: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Ongeldige reguliere expressie in de inhoud: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Ongeldige reguliere expressie in de metagegevens: %1</translation>
    </message>
    <message>
        <source>Patrón de nombre inválido: %1</source>
        <translation>Ongeldig naampatroon: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Ongeldige lijst met extensies: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>De minimale grootte is groter dan de maximale.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>De begindatum ligt na de einddatum.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[opties]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Argumenten:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Deze hulp bij de opties tonen.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>De hulp tonen, met de algemene opties van Qt.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>De versie tonen.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Onbekende optie: ‘%1’.</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Er ontbreekt een waarde na ‘%1’.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>‘%1’ neemt geen waarde aan.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>De instellingen openen.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>De hekken en pictogrammen verbergen of weer tonen.</translation>
    </message>
    <message>
        <source>Cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane afsluiten.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>De hekken boven de vensters halen, of terugzetten (om aan een bureaubladsneltoets toe te wijzen).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>De volledige configuratie naar een bestand exporteren.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>bestand</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>Een geëxporteerde configuratie importeren.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>Organisator voor bureaubladpictogrammen.</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>De opgeslagen configuratie was beschadigd en is opzijgezet; Brindlewick Quorvane begint opnieuw.
%1</translation>
    </message>
    <message>
        <source>Cierre Brindlewick Quorvane para exportar o importar desde la línea de órdenes.</source>
        <translation>Sluit Brindlewick Quorvane af om vanaf de opdrachtregel te exporteren of te importeren.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>Exporteren mislukt: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Brindlewick Quorvane.</source>
        <translation>Configuratie geïmporteerd. Ze geldt de volgende keer dat Brindlewick Quorvane opent.</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Brindlewick Quorvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>Er is geen grafische sessie: Brindlewick Quorvane opent op het bureaublad van de gebruiker, niet vanuit een externe verbinding (SSH) of een script.</translation>
    </message>
    <message>
        <source>no se pudo guardar la copia «%1» de la configuración actual (%2)</source>
        <translation>de kopie ‘%1’ van de huidige configuratie kon niet worden opgeslagen (%2)</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; sigue en su sitio sin cambios y Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>De opgeslagen configuratie kon niet worden gelezen en ook niet opzij worden gezet; ze blijft ongewijzigd staan en Brindlewick Quorvane begint opnieuw.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer; se conserva y no se sobrescribe.
%1</source>
        <translation>De opgeslagen configuratie kon niet worden gelezen; ze blijft bewaard en wordt niet overschreven.
%1</translation>
    </message>
    <message>
        <source>No se pudo exportar: la configuración guardada no se pudo leer, y no se exporta la predeterminada en su lugar.</source>
        <translation>Exporteren mislukt: de opgeslagen configuratie kon niet worden gelezen, en de standaardconfiguratie wordt niet in haar plaats geëxporteerd.</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ya está en marcha, pero no respondió a tiempo.</source>
        <translation>Brindlewick Quorvane draait al, maar heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>Kan ‘%1’ niet importeren. %2</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>Prullenbak</translation>
    </message>
</context>
<context>
    <name>qv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>Achtergrondkleur:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>Dekking van de achtergrond:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>Titelkleur:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>Kleur van de titeltekst:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>Kleurintensiteit:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>Kleurverzadiging:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>Omlijning:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>Een dunne omlijning tonen</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>Pictogramnamen:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>Op meerdere regels</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>Op één regel</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>Verborgen (zichtbaar als de muis erover gaat)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>Pictogrammen kleuren:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>Niet kleuren</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>Met een kleur</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>Automatisch, volgens de bureaubladachtergrond</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>Kleurtint:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>Sterkte van de kleuring:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>Neon:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>Neonkleuren, met gloed</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>Zoals algemeen</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>Die van de interface</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>Lettertype van de titel:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>Lettertype van de titel</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Pictogramgrootte:</translation>
    </message>
</context>
<context>
    <name>qv::ColorButton</name>
    <message>
        <source>Tomar un color de la pantalla</source>
        <translation>Een kleur van het scherm nemen</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>Een kleur kiezen</translation>
    </message>
</context>
<context>
    <name>qv::Controller</name>
    <message>
        <source>Antes de importar</source>
        <translation>Vóór het importeren</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>De configuratie kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Otro programa ya usa esa combinación de teclas. Elija otra para la vista rápida.</source>
        <translation>Een ander programma gebruikt die toetscombinatie al. Kies een andere voor de snelle blik.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>Wijzigingsdatum</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>Aantal keer gebruikt</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Hekken en pictogrammen tonen</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Hekken en pictogrammen verbergen</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>Snelle blik: de hekken naar voren halen</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>%1 afsluiten</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>Nieuw hek</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>zonder titel</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>Mapportaal verwijderen</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>Het mapportaal ‘%1’ verwijderen?
De map en de bestanden erin blijven zoals ze zijn; er wordt geen bestand verwijderd.</translation>
    </message>
    <message>
        <source>Borrar el Burrowlink</source>
        <translation>Burrowlink verwijderen</translation>
    </message>
    <message>
        <source>¿Borrar el Burrowlink «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>De Burrowlink ‘%1’ verwijderen?
De bestanden die hij toont blijven in hun mappen; er wordt geen bestand verwijderd.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Hek verwijderen</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>Het hek ‘%1’ verwijderen?
De pictogrammen gaan terug naar het bureaublad; er wordt geen bestand verwijderd.</translation>
    </message>
    <message>
        <source>No se pudo guardar la copia de seguridad de la disposición; no se cambió nada: %1</source>
        <translation>De reservekopie van de indeling kon niet worden opgeslagen; er is niets gewijzigd: %1</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>Vóór het herstellen</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>Afbeeldingen en media</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>Programma&apos;s</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Kan de naam niet wijzigen</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>De naam ‘%1’ is ongeldig.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>Niet-vertrouwde starter</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>De starter ‘%1’ is niet als vertrouwd gemarkeerd.
Voer hem alleen uit als u weet waar hij vandaan komt.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>Vertrouwen en uitvoeren</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>Dat lukte niet</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>Kan ‘%1’ niet openen.</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Kan niet openen</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Prullenbak</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Definitief verwijderen</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>‘%1’ definitief verwijderen?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>De geselecteerde items (%1) definitief verwijderen?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>Deze actie gaat niet via de prullenbak en kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades de «%1».</source>
        <translation>Kan de eigenschappen van ‘%1’ niet tonen.</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades</source>
        <translation>Kan de eigenschappen niet tonen</translation>
    </message>
    <message>
        <source>Se cambia en la configuración, en la página «%1».</source>
        <translation>U kunt dit wijzigen in de instellingen, op de pagina ‘%1’.</translation>
    </message>
</context>
<context>
    <name>qv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>Klik met de rechtermuisknop op het bureaublad om het menu van %1 te openen</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>Hier een hek maken</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>Een mapportaal maken…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>Map die het portaal toont</translation>
    </message>
    <message>
        <source>Crear un Burrowlink…</source>
        <translation>Een Burrowlink maken…</translation>
    </message>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>De configuratie van Brindlewick Quorvane is vergrendeld</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane…</source>
        <translation>Instellingen van Brindlewick Quorvane…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Brindlewick Quorvane afsluiten</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>Losse pictogrammen ordenen</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>Bureaublad ordenen volgens de regels</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>Een pagina toevoegen</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Hekken en pictogrammen tonen</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Hekken en pictogrammen verbergen</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>Bureaublad van %1</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Achtergrond…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>Bureaubladmenu van %1…</translation>
    </message>
    <message>
        <source>Escritorio del sistema</source>
        <translation>Bureaublad van het systeem</translation>
    </message>
    <message>
        <source>Menú propio del escritorio…</source>
        <translation>Eigen menu van het bureaublad…</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio para abrir su propio menú</source>
        <translation>Klik met de rechtermuisknop op het bureaublad om zijn eigen menu te openen</translation>
    </message>
</context>
<context>
    <name>qv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>Uiterlijk van ‘%1’</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>Wijzigingen zijn meteen te zien. Wat als ‘Zoals algemeen’ is gemarkeerd, volgt de algemene instellingen.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>Alles zoals algemeen</translation>
    </message>
</context>
<context>
    <name>qv::FenceBody</name>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>Er zijn geen bestanden van dit soort in de gekozen mappen.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>Renombrar separador</source>
        <translation>Scheidingslijn hernoemen</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Scheidingslijn</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>Scheidingslijn verwijderen</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>Uit het hek halen</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Plakken</translation>
    </message>
</context>
<context>
    <name>qv::FenceWidget</name>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>De configuratie van Brindlewick Quorvane is vergrendeld</translation>
    </message>
    <message>
        <source>Renombrar el cerco</source>
        <translation>Hek hernoemen</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Sorteren op</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>Weergeven als</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Pictogrammen</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>Algemene instelling gebruiken</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Altijd zichtbaar</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Zichtbaar bij aanwijzen met de muis</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>Uiterlijk van het hek…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>Uitrollen</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>Oprollen</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>Openen van submappen toestaan</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>Terug naar de map van het portaal</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Qué muestra el Burrowlink…</source>
        <translation>Wat de Burrowlink toont…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>Scheidingslijn toevoegen</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>Naar scherm verplaatsen</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>Op alle pagina&apos;s</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>Dit tabblad losmaken</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>Hek vergrendelen</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Uitsluiten van snel verbergen</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>Onzichtbaar tot de muis erover gaat</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Hek verwijderen</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>Dit tabblad verwijderen</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>naamloos</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>De selectie in ‘%1’ (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>Het mapportaal ‘%1’: %2</translation>
    </message>
    <message>
        <source>Los archivos del Burrowlink «%1»</source>
        <translation>De bestanden van de Burrowlink ‘%1’</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>De bestanden en mappen van het hek ‘%1’</translation>
    </message>
</context>
<context>
    <name>qv::FileOps</name>
    <message>
        <source>No se pudo crear el enlace «%1».</source>
        <translation>Kan de koppeling ‘%1’ niet aanmaken.</translation>
    </message>
    <message>
        <source>«%1» es un archivo especial (tubería, socket o dispositivo) y no se puede copiar.</source>
        <translation>‘%1’ is een speciaal bestand (pipe, socket of apparaat) en kan niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>Kan de map ‘%1’ niet aanmaken.</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>Een map kan niet in zichzelf worden geplaatst: %1</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original.</source>
        <translation>‘%1’ is gekopieerd, maar het origineel kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>De naam ‘%1’ is ongeldig.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>Er bestaat al een item met de naam ‘%1’.</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>Kan ‘%1’ niet hernoemen.</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Kan niet verwijderen: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>Kan ‘%1’ niet vervangen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>Het bestand bestaat al</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.
¿Qué desea hacer?</source>
        <translation>Er staat al een item met de naam ‘%1’ op het bureaublad.
Wat wilt u doen?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>Beide behouden</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>Hetzelfde doen voor de overige conflicten</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>Niet mogelijk</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>Verplaatsen naar het bureaublad…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>Kopiëren naar het bureaublad…</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>Er zijn problemen opgetreden</translation>
    </message>
    <message>
        <source>No se pudo copiar «%1»: %2</source>
        <translation>Kan ‘%1’ niet kopiëren: %2</translation>
    </message>
    <message>
        <source>No se pudo leer la carpeta «%1»: %2</source>
        <translation>Kan de map ‘%1’ niet lezen: %2</translation>
    </message>
    <message>
        <source>«%1» no es una ruta absoluta.</source>
        <translation>‘%1’ is geen absoluut pad.</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera «%1»: %2</source>
        <translation>Kan ‘%1’ niet naar de prullenbak verplaatsen: %2</translation>
    </message>
</context>
<context>
    <name>qv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Bienvenido a Brindlewick Quorvane</source>
        <translation>Welkom bij Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Brindlewick Quorvane ordent de bureaubladpictogrammen in hekken: gebieden met een titel die u kunt verplaatsen, oprollen en verbergen. Kies eerst uw taal.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>De pictogrammen van %1</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>Vanaf nu tekent Brindlewick Quorvane alle bureaubladpictogrammen, binnen en buiten de hekken. Als %1 zijn eigen pictogrammen blijft tonen, ziet u ze dubbel.</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>Voorgestelde hekken</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Brindlewick Quorvane kan vier hekken maken, Mappen, Documenten, Afbeeldingen en media, en Programma&apos;s, en daarin plaatsen wat al op het bureaublad staat. Nieuwe bestanden gaan automatisch naar hun hek.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>De voorgestelde hekken maken en het bureaublad ordenen</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>Alles klaar</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• Om een hek te maken, sleept u met de rechtermuisknop over het bureaublad.
• Dubbelklikken op de titel rolt het hek op.
• Dubbelklikken op een lege plek van het bureaublad verbergt de hekken en pictogrammen en toont ze weer.
• De instellingen staan in het bureaubladmenu en in het pictogram in het systeemvak.</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>Brindlewick Quorvane met de sessie starten</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio</source>
        <translation>De eigen pictogrammen van het bureaublad</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si el escritorio sigue mostrando los suyos, se verán dos veces.</source>
        <translation>Vanaf nu tekent Brindlewick Quorvane alle bureaubladpictogrammen, binnen en buiten de hekken. Als het bureaublad zijn eigen pictogrammen blijft tonen, ziet u ze dubbel.</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio (clic derecho en un espacio vacío). También se abre al iniciar Brindlewick Quorvane otra vez, por ejemplo desde el menú de aplicaciones.</source>
        <translation>• Om een hek te maken, sleept u met de rechtermuisknop over het bureaublad.
• Dubbelklikken op de titel rolt het hek op.
• Dubbelklikken op een lege plek van het bureaublad verbergt de hekken en pictogrammen en toont ze weer.
• De instellingen staan in het bureaubladmenu (klik met de rechtermuisknop op een lege plek). Ze openen ook als u Brindlewick Quorvane opnieuw start, bijvoorbeeld vanuit het programmamenu.</translation>
    </message>
</context>
<context>
    <name>qv::GlobalShortcuts</name>
    <message>
        <source>El atajo no funciona en esta sesión: el escritorio no ofrece atajos de teclado globales a los programas (el portal GlobalShortcuts), y en una sesión Wayland las teclas no llegan a un programa X11 mientras se usan otras ventanas. Puede asignar la orden «brindlewick-qvx --peek» a un atajo en la configuración del escritorio.</source>
        <translation>De sneltoets werkt niet in deze sessie: het bureaublad biedt programma’s geen globale sneltoetsen aan (het portaal GlobalShortcuts), en in een Wayland-sessie bereiken toetsen een X11-programma niet terwijl andere vensters in gebruik zijn. U kunt de opdracht ‘brindlewick-qvx --peek’ aan een sneltoets koppelen in de instellingen van het bureaublad.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: esa tecla no se puede usar en un atajo global. Elija otra combinación.</source>
        <translation>De sneltoets ‘%1’ is niet toegewezen: die toets kan niet in een globale sneltoets worden gebruikt. Kies een andere combinatie.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: otro programa ya usa esa combinación de teclas. Elija otra.</source>
        <translation>De sneltoets ‘%1’ is niet toegewezen: een ander programma gebruikt die toetscombinatie al. Kies een andere.</translation>
    </message>
</context>
<context>
    <name>qv::HelpWindow</name>
    <message numerus="yes">
        <source>%n resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%n resultaat. Met F3 ga je naar de volgende overeenkomst op de pagina.</numerusform>
            <numerusform>%n resultaten. Met F3 ga je naar de volgende overeenkomst op de pagina.</numerusform>
        </translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>‘%1’ is niet gevonden in de handleiding.</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>Begin van de handleiding</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>Zoeken in de handleiding…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Resultaten</translation>
    </message>
</context>
<context>
    <name>qv::ItemView</name>
    <message>
        <source>Papelera</source>
        <translation>Prullenbak</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Openen met…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Naar prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Definitief verwijderen</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Uitsluiten van snel verbergen</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>In map weergeven</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Eigenschappen</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>qv::NativeDesktop</name>
    <message>
        <source>Configuración de pantalla</source>
        <translation>Beeldscherminstellingen</translation>
    </message>
    <message>
        <source>Personalizar</source>
        <translation>Aan persoonlijke voorkeur aanpassen</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>Terminal openen</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», elija «Escritorio» en lugar de «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>Klik met de rechtermuisknop op het bureaublad en kies ‘Bureaublad en achtergrond configureren…’. Kies bij ‘Indeling’ ‘Bureaublad’ in plaats van ‘Mapweergave’ en klik op ‘Toepassen’.</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», vuelva a elegir «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>Klik met de rechtermuisknop op het bureaublad en kies ‘Bureaublad en achtergrond configureren…’. Kies bij ‘Indeling’ opnieuw ‘Mapweergave’ en klik op ‘Toepassen’.</translation>
    </message>
</context>
<context>
    <name>qv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>Klaar, ik heb het gewijzigd</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Brindlewick Quorvane está abierto</source>
        <translation>De pictogrammen van %1 verbergen zolang Brindlewick Quorvane open is</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane tekent alle bureaubladpictogrammen. Die van %1 komen vanzelf terug wanneer Brindlewick Quorvane sluit.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>%1 toont zijn eigen pictogrammen onder Brindlewick Quorvane: u ziet ze dubbel.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>Dit bureaublad tekent geen eigen pictogrammen: er hoeft niets te veranderen.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 toont zijn eigen pictogrammen onder Brindlewick Quorvane. Verberg ze liever, zodat ze niet dubbel verschijnen.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>De pictogrammen van %1 verbergen</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>De pictogrammen van %1 zijn verborgen: Brindlewick Quorvane vervangt ze.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>De pictogrammen van %1 weer tonen</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>Kon niet nagaan of %1 zijn eigen pictogrammen toont.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>De wijziging kon niet worden uitgevoerd: %1</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio mientras Brindlewick Quorvane está abierto</source>
        <translation>De eigen pictogrammen van het bureaublad verbergen zolang Brindlewick Quorvane open is</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los propios del escritorio vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane tekent alle bureaubladpictogrammen. De eigen pictogrammen van het bureaublad komen vanzelf terug wanneer Brindlewick Quorvane sluit.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>Het bureaublad toont zijn eigen pictogrammen onder Brindlewick Quorvane: u ziet ze dubbel.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>Het bureaublad toont zijn eigen pictogrammen onder Brindlewick Quorvane. Verberg ze liever, zodat ze niet dubbel verschijnen.</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio</source>
        <translation>De eigen pictogrammen van het bureaublad verbergen</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>De eigen pictogrammen van het bureaublad zijn verborgen: Brindlewick Quorvane vervangt ze.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos propios del escritorio</source>
        <translation>De eigen pictogrammen van het bureaublad weer tonen</translation>
    </message>
    <message>
        <source>No se pudo consultar si el escritorio muestra sus propios íconos.</source>
        <translation>Kon niet nagaan of het bureaublad zijn eigen pictogrammen toont.</translation>
    </message>
</context>
<context>
    <name>qv::ProgramChooser</name>
    <message>
        <source>Abrir con</source>
        <translation>Openen met</translation>
    </message>
    <message>
        <source>Elija el programa que abre «%1»:</source>
        <translation>Kies het programma dat ‘%1’ opent:</translation>
    </message>
    <message>
        <source>Usar siempre este programa para los archivos de tipo «%1»</source>
        <translation>Dit programma altijd gebruiken voor bestanden van het type ‘%1’</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Ningún programa instalado abre archivos de tipo «%1».</source>
        <translation>Geen enkel geïnstalleerd programma opent bestanden van het type ‘%1’.</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1» como programa predeterminado.
%2</source>
        <translation>Kan ‘%1’ niet als standaardprogramma opslaan.
%2</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>Kan het programma ‘%1’ niet starten.</translation>
    </message>
    <message>
        <source>Ningún programa instalado dice que abre archivos de este tipo. Estos son todos los programas instalados.</source>
        <translation>Geen enkel geïnstalleerd programma geeft aan bestanden van dit type te openen. Dit zijn alle geïnstalleerde programma’s.</translation>
    </message>
</context>
<context>
    <name>qv::SaveNotice</name>
    <message>
        <source>No se pudo guardar la configuración al salir; se pierden los cambios que no se guardaron: %1</source>
        <translation>De configuratie kon bij het afsluiten niet worden opgeslagen; niet-opgeslagen wijzigingen gaan verloren: %1</translation>
    </message>
</context>
<context>
    <name>qv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Bestanden zoeken</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Zoekcriteria</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Een of meer extensies, gescheiden door komma’s, zo nodig met jokertekens. Ze gelden naast het naamfilter.</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Tekst in het bestand...</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Auteur, titel, camera, artiest...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Zoekt in wat het bestand over zichzelf zegt: auteur en titel van documenten en pdf’s, camera en datum van foto’s, artiest en album van muziek. Niet hoofdlettergevoelig.</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>geen limiet</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>In submappen zoeken</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Verborgen bestanden opnemen</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Mappen opnemen</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Toont ook mappen waarvan de naam overeenkomt. Geldt niet bij zoeken op inhoud, grootte, extensie of metadata.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Reguliere expressie gebruiken (naam, inhoud en metadata)</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>tussen</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Gewijzigd</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Naam (jokertekens):</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Extensies:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Inhoud:</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Metadata:</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>Zoeken in:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Gewijzigd:</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>El tamaño mínimo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>De minimale grootte ‘%1’ is geen geheel aantal bytes: vul die zonder eenheid in.</translation>
    </message>
    <message>
        <source>El tamaño máximo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>De maximale grootte ‘%1’ is geen geheel aantal bytes: vul die zonder eenheid in.</translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>Er is niets om in te zoeken: dit hek is leeg.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Bezig met zoeken...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Bezig met zoeken... %Ln gevonden</numerusform>
            <numerusform>Bezig met zoeken... %Ln gevonden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Gestopt: %Ln resultaat.</numerusform>
            <numerusform>Gestopt: %Ln resultaten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln resultaat gevonden.</numerusform>
            <numerusform>%Ln resultaten gevonden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Openen met…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>In map weergeven</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Pad kopiëren</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Naam kopiëren</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Naar prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Definitief verwijderen</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Eigenschappen</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>%Ln item tegelijk openen?</numerusform>
            <numerusform>%Ln items tegelijk openen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>‘%1’ naar de prullenbak verplaatsen?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>%Ln item naar de prullenbak verplaatsen?</numerusform>
            <numerusform>%Ln items naar de prullenbak verplaatsen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::SettingsDialog</name>
    <message>
        <source>Carpetas</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Afbeeldingen</translation>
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
        <translation>Archieven</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>Programma&apos;s en starters</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Overige</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>Hekken</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>Indelingen</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>Uitrol</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Pictogrammen</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Brindlewick Quorvane afsluiten</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>Titelbalk</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Altijd zichtbaar</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Zichtbaar bij aanwijzen met de muis</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>Titel van de hekken:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>Zonder titel verplaatst u een hek door de achtergrond te slepen. Elk hek kan via zijn menu een eigen instelling hebben.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>Opgerolde hekken</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>Dubbelklikken op de titel rolt het hek op tot alleen de titel overblijft.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>Bij aanwijzen met de muis</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>Bij klikken op de titel</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>Als de muis erop stil blijft staan</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>Tijdelijk uitrollen:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>Wachttijd:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>Uitlijnen bij verplaatsen en vergroten/verkleinen</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>Uitlijnen op de andere hekken en op de schermranden</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>pictogramgrootten</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>Afstand:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>Uitlijnen op een raster van</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>Bureaubladpagina&apos;s</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>Meerdere pagina&apos;s met hekken gebruiken</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>Aantal pagina&apos;s:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>Wachttijd aan de rand:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>Om van pagina te wisselen sleept u een lege plek van het bureaublad met de linkerknop naar de linker- of rechterrand van het scherm en wacht u even; u kunt de pagina ook kiezen in het bureaubladmenu, „Pagina&apos;s”. Elk hek kiest zijn pagina via zijn menu; het kan op alle pagina&apos;s staan.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>Om een hek te maken, klikt u met de rechterknop en sleept u over het bureaublad, of kiest u „Hier een hek maken” in het bureaubladmenu.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Groot</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>Zeer groot</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>Enorm</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Pictogramgrootte:</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Windows. Ecosistema Brindlewick.</source>
        <translation>Organizer voor bureaubladpictogrammen voor Windows. Brindlewick-ecosysteem.</translation>
    </message>
    <message>
        <source>Banderas: dibujos simplificados hechos para Brindlewick Quorvane.</source>
        <translation>Vlaggen: vereenvoudigde tekeningen, gemaakt voor Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>Een momentopname bewaart de hekken, hun inhoud, hun posities in elke combinatie van monitoren en de regels. Bij het herstellen wordt de huidige indeling eerst opgeslagen, voor het geval u terug wilt.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>Momentopname opslaan…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>„%1” herstellen? De huidige indeling wordt eerst als momentopname opgeslagen.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>Momentopname „%1” verwijderen?</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>Is van het type</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>Heeft de extensie</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>De naam komt overeen met</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>Minder dan (dagen) geleden gewijzigd</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>Meer dan (dagen) geleden gewijzigd</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>Groter dan (KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>Kleiner dan (KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>Het doel bevat</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>Al het overige</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>Elk nieuw bestand op het bureaublad gaat naar het hek van de eerste regel waaraan het voldoet, van boven naar beneden. „Al het overige” krijgt wat aan geen enkele voldoet; laat die het best als laatste staan.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>Regels toepassen op nieuwe bestanden</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>Voorwaarde</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>Hek</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(zonder titel)</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(elk bestand)</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>Bureaublad nu ordenen</translation>
    </message>
    <message>
        <source>Se ordenaron %1 íconos.</source>
        <translation>Er zijn %1 pictogrammen geordend.</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>Maak eerst een hek: regels sturen bestanden naar hekken.</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>Het algemene uiterlijk van de hekken en de bureaubladpictogrammen. Elk hek kan dat in zijn menu wijzigen, ‘Uiterlijk van het hek…’.</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>Kleuren, lettertypen en pictogrammen</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>De titelbalk iets donkerder maken</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>Tabbladen</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>Afgerond</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>Gesegmenteerd</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>Onderstreept</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Stijl:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>De kleur van elk tabblad tonen, ook als het niet actief is</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>Om tabbladen te maken, sleept u een hek aan zijn titel en zet u het neer op de titel van een ander.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>Kameleon</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>Pictogrammen laten opgaan in de achtergrond en scherp tonen als de muis dichtbij komt</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>Zichtbaarheid in rust:</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane (*.%1.json *.quorvane.json)</source>
        <translation>Brindlewick Quorvane-configuratie (*.%1.json *.quorvane.json)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>De configuratie exporteren</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Reemplazarlo?</source>
        <translation>‘%1’ bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>Een configuratie importeren</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>De huidige configuratie wordt vervangen (eerst als momentopname bewaard). Doorgaan?</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>Exporteren en importeren</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>Eén bestand met de hele configuratie: hekken, indelingen, regels en uiterlijk. Hiermee installeert u dezelfde op meerdere pc&apos;s.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>Importeren…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>Centrale configuratie</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>Bij het starten laden uit:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Brindlewick Quorvane lo importa al iniciar.</source>
        <translation>Als het bestand sinds de vorige keer is gewijzigd (bijvoorbeeld in een gedeelde netwerkmap), importeert Brindlewick Quorvane het bij het starten.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>Uitrolsjablonen</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>Vergrendeld: vaste hekken en vergrendelde configuratie</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>Flexibel: vaste hekken, vrije configuratie</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>Vrij: niets vergrendeld</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>‘%1’ toepassen?</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>Vergrendeling</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>De configuratie vergrendelen (hekken kunnen niet worden gemaakt, gewijzigd of verwijderd)</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>Brindlewick Quorvane met de sessie starten</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>De welkomstassistent openen</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>Bureaubladpictogrammen van %1</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>Snel verbergen</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>Dubbelklikken op een lege plek van het bureaublad verbergt de hekken en pictogrammen en toont ze weer</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>Alleen de hekken verbergen en losse pictogrammen zichtbaar laten</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>Wilt u een hek of pictogram altijd zichtbaar houden, kies dan ‘Uitsluiten van snel verbergen’ in het menu ervan.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>Automatisch verbergen</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>Hekken en pictogrammen verbergen na:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>Weer tonen wanneer de computer weer wordt gebruikt</translation>
    </message>
    <message>
        <source>No disponible: Brindlewick Quorvane se compiló sin KIdleTime (paquete kf6-kidletime-devel).</source>
        <translation>Niet beschikbaar: Brindlewick Quorvane is gebouwd zonder KIdleTime (pakket kf6-kidletime-devel).</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>Snelle blik</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>Brengt de hekken boven de geopende vensters. Terug gaat met dezelfde sneltoets, Esc of een klik op een lege plek.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>Sneltoets:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>Wisselen: eenmaal naar voren halen, nogmaals terugzetten</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>Zolang ingedrukt gehouden</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>El atajo vale en todo Windows. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>De sneltoets werkt in heel Windows. Gebruikt een ander programma die combinatie al, dan hoort u dat bij het wijzigen.</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ Het bureaublad heeft een andere combinatie voor de snelle blik geregistreerd: ‘%1’. Die wijzigt u in de bureaubladinstellingen, op de pagina van %2.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ Het bureaublad gebruikt deze combinatie al voor ‘%1’: de snelle blik reageert er niet op. Kies een andere.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Brindlewick.</source>
        <translation>Organizer voor bureaubladpictogrammen voor Linux. Brindlewick-ecosysteem.</translation>
    </message>
    <message>
        <source>Íconos propios del escritorio</source>
        <translation>Eigen pictogrammen van het bureaublad</translation>
    </message>
    <message>
        <source>El atajo vale en todo el escritorio. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>De sneltoets werkt op het hele bureaublad. Gebruikt een ander programma die combinatie al, dan hoort u dat bij het wijzigen.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>Kan ‘%1’ niet importeren. %2</translation>
    </message>
    <message>
        <source>«%1» no es un archivo normal; elija otro nombre.</source>
        <translation>‘%1’ is geen gewoon bestand; kies een andere naam.</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %1)</source>
        <translation>Elke dag een automatische momentopname opslaan (de laatste %1 worden bewaard)</translation>
    </message>
</context>
<context>
    <name>qv::ShellBackend</name>
    <message>
        <source>El escritorio de esta sesión no deja poner ventanas en la capa del escritorio, debajo de las demás. Brindlewick Quorvane se muestra en una ventana normal.</source>
        <translation>Het bureaublad van deze sessie staat geen vensters toe in de bureaubladlaag, onder de andere. Brindlewick Quorvane wordt in een gewoon venster getoond.</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>het bestand is te groot</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>de inhoud is geen JSON-object</translation>
    </message>
    <message>
        <source>no se pudo crear la carpeta %1: %2</source>
        <translation>de map %1 kon niet worden aangemaakt: %2</translation>
    </message>
</context>
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>het bestand is te groot</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>de inhoud is geen JSON-object</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>het bestand kon niet opzij worden gezet (%1); het blijft ongewijzigd</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>er is geen vrije naam</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>het bestand %1 kon niet worden gelezen of opzij worden gezet; het wordt niet overschreven</translation>
    </message>
    <message>
        <source>La configuración ocuparía %1 MiB, más de los %2 MiB que se pueden cargar.</source>
        <translation>De configuratie zou %1 MiB innemen, meer dan de %2 MiB die geladen kan worden.</translation>
    </message>
</context>
<context>
    <name>qv::WormholeDialog</name>
    <message>
        <source>Qué muestra el Burrowlink</source>
        <translation>Wat de Burrowlink toont</translation>
    </message>
    <message>
        <source>Crear un Burrowlink</source>
        <translation>Een Burrowlink maken</translation>
    </message>
    <message>
        <source>Burrowlink: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Burrowlink: een soort wormgat door de ruimte!… Hij toont, zonder ze te verplaatsen of te kopiëren, de bestanden van één soort die in een willekeurige map van uw persoonlijke map staan.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>Wat hij toont</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>Bestanden van deze categorieën:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>Bestanden van deze formaten:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>Een formaat zoeken</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>De bestanden in uw persoonlijke map worden geteld…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>Waar hij zoekt</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>In mijn hele persoonlijke map</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>Alleen in deze mappen:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>Toevoegen…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>Verborgen mappen en bestanden meenemen</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>Andere schijven meenemen die in mijn persoonlijke map zijn aangekoppeld</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>Mappen die niet worden doorlopen:</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>Hoogstens tonen:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>Bestanden gevonden in uw persoonlijke map: %1</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>Map om in te zoeken</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>De map moet in uw persoonlijke map staan.</translation>
    </message>
</context>
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir la entrada de inicio con la sesión.</source>
        <translation>Het item voor starten met de sessie kon niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>qv::desktop</name>
    <message>
        <source>No hay ningún programa instalado para abrir archivos.</source>
        <translation>Er is geen programma geïnstalleerd om bestanden te openen.</translation>
    </message>
    <message>
        <source>El elemento ya no existe.</source>
        <translation>Het item bestaat niet meer.</translation>
    </message>
    <message>
        <source>Ningún programa abre este tipo de archivo.</source>
        <translation>Geen enkel programma opent dit type bestand.</translation>
    </message>
    <message>
        <source>El programa que debía abrirlo falló.</source>
        <translation>Het programma dat het moest openen, is mislukt.</translation>
    </message>
    <message>
        <source>El gestor de archivos falló: %1</source>
        <translation>Het bestandsbeheer is mislukt: %1</translation>
    </message>
    <message>
        <source>El enlace apunta a «%1», que no existe.</source>
        <translation>De koppeling verwijst naar ‘%1’, dat niet bestaat.</translation>
    </message>
</context>
<context>
    <name>qv::fileio</name>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>%1 no es un archivo normal</source>
        <translation>%1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>no se pudo leer %1: %2</source>
        <translation>%1 kon niet worden gelezen: %2</translation>
    </message>
</context>
<context>
    <name>qv::launcher</name>
    <message>
        <source>No se abre «%1»: es un lanzador que no es de confianza. Solo se abren los lanzadores instalados en el sistema y los archivos propios que son ejecutables por su dueño y que nadie más puede modificar.</source>
        <translation>‘%1’ wordt niet geopend: het is een starter die niet wordt vertrouwd. Alleen starters die op het systeem zijn geïnstalleerd en eigen bestanden die door hun eigenaar uitvoerbaar zijn en die niemand anders kan wijzigen, worden geopend.</translation>
    </message>
    <message>
        <source>No se encuentra el programa «%1».</source>
        <translation>Het programma ‘%1’ is niet gevonden.</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>Kan het programma ‘%1’ niet starten.</translation>
    </message>
    <message>
        <source>El lanzador no indica ningún programa ni dirección que se pueda abrir.</source>
        <translation>De starter noemt geen programma of adres dat geopend kan worden.</translation>
    </message>
    <message>
        <source>El lanzador apunta a algo que no existe: %1</source>
        <translation>De starter verwijst naar iets dat niet bestaat: %1</translation>
    </message>
    <message>
        <source>El lanzador apunta a otro lanzador («%1»), que no se abre desde aquí.</source>
        <translation>De starter verwijst naar een andere starter (‘%1’), die niet van hieruit wordt geopend.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>Prullenbak</translation>
    </message>
    <message>
        <source>No se pudo escribir el registro para restaurarlo: %1</source>
        <translation>Kan de gegevens om het terug te zetten niet schrijven: %1</translation>
    </message>
    <message>
        <source>%1 no respondió</source>
        <translation>%1 reageerde niet</translation>
    </message>
    <message>
        <source>copia de seguridad no válida</source>
        <translation>ongeldige reservekopie</translation>
    </message>
    <message>
        <source>No hay papelera: no existe la carpeta %1.</source>
        <translation>Er is geen prullenbak: de map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>No hay papelera que lo acoja; se dejó donde estaba.</source>
        <translation>Er is geen prullenbak om het op te nemen; het is gebleven waar het was.</translation>
    </message>
</context>
</TS>
