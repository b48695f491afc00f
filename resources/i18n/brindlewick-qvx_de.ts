<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>Die Datei ist keine aus Brindlewick Quorvane exportierte Konfiguration.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>Der Suchordner existiert nicht: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Ungültiger regulärer Ausdruck im Namen: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Ungültiger regulärer Ausdruck im Inhalt: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Ungültiger regulärer Ausdruck in den Metadaten: %1</translation>
    </message>
    <message>
        <source>Patrón de nombre inválido: %1</source>
        <translation>Ungültiges Namensmuster: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Ungültige Liste von Dateiendungen: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>Die Mindestgröße ist größer als die Höchstgröße.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>Das Anfangsdatum liegt nach dem Enddatum.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Diese Hilfe zu den Optionen anzeigen.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Die Hilfe mit den allgemeinen Qt-Optionen anzeigen.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Unbekannte Option: „%1“.</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Nach „%1“ fehlt ein Wert.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>„%1“ nimmt keinen Wert an.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>Die Einstellungen öffnen.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>Die Zäune und Symbole ausblenden oder wieder anzeigen.</translation>
    </message>
    <message>
        <source>Cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane beenden.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>Die Zäune über die Fenster holen oder zurückschicken (zum Belegen eines Desktop-Kürzels).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>Die gesamte Konfiguration in eine Datei exportieren.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>Eine exportierte Konfiguration importieren.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>Organisator für Desktop-Symbole.</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>Die gespeicherte Konfiguration war beschädigt und wurde beiseitegelegt; Brindlewick Quorvane beginnt von vorn.
%1</translation>
    </message>
    <message>
        <source>Cierre Brindlewick Quorvane para exportar o importar desde la línea de órdenes.</source>
        <translation>Beenden Sie Brindlewick Quorvane, um über die Befehlszeile zu exportieren oder zu importieren.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>Export nicht möglich: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Brindlewick Quorvane.</source>
        <translation>Konfiguration importiert. Sie gilt beim nächsten Start von Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Brindlewick Quorvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>Keine grafische Sitzung: Brindlewick Quorvane öffnet sich auf dem Desktop des Benutzers, nicht über eine Fernverbindung (SSH) oder aus einem Skript.</translation>
    </message>
    <message>
        <source>no se pudo guardar la copia «%1» de la configuración actual (%2)</source>
        <translation>die Kopie „%1“ der aktuellen Konfiguration konnte nicht gespeichert werden (%2)</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; sigue en su sitio sin cambios y Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>Die gespeicherte Konfiguration konnte weder gelesen noch beiseitegelegt werden; sie bleibt unverändert an ihrem Platz, und Brindlewick Quorvane beginnt von vorn.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer; se conserva y no se sobrescribe.
%1</source>
        <translation>Die gespeicherte Konfiguration konnte nicht gelesen werden; sie bleibt erhalten und wird nicht überschrieben.
%1</translation>
    </message>
    <message>
        <source>No se pudo exportar: la configuración guardada no se pudo leer, y no se exporta la predeterminada en su lugar.</source>
        <translation>Export nicht möglich: Die gespeicherte Konfiguration konnte nicht gelesen werden, und an ihrer Stelle wird nicht die Standardkonfiguration exportiert.</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ya está en marcha, pero no respondió a tiempo.</source>
        <translation>Brindlewick Quorvane läuft bereits, hat aber nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>„%1“ konnte nicht importiert werden. %2</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>Papierkorb</translation>
    </message>
</context>
<context>
    <name>qv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>Deckkraft des Hintergrunds:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>Titelfarbe:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>Farbe des Titeltexts:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>Farbintensität:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>Farbsättigung:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>Umriss:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>Einen dünnen Umriss zeigen</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>Symbolnamen:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>Auf mehreren Zeilen</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>Auf einer Zeile</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>Ausgeblendet (sichtbar beim Überfahren mit der Maus)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>Symbole einfärben:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>Nicht einfärben</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>Mit einer Farbe</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>Automatisch, nach dem Hintergrundbild</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>Einfärbungsfarbe:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>Stärke der Einfärbung:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>Neon:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>Neonfarben mit Leuchten</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>Wie allgemein</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>Die der Oberfläche</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>Titelschrift:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>Titelschrift</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Symbolgröße:</translation>
    </message>
</context>
<context>
    <name>qv::ColorButton</name>
    <message>
        <source>Tomar un color de la pantalla</source>
        <translation>Eine Farbe vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>qv::Controller</name>
    <message>
        <source>Antes de importar</source>
        <translation>Vor dem Import</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>Die Konfiguration konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Otro programa ya usa esa combinación de teclas. Elija otra para la vista rápida.</source>
        <translation>Ein anderes Programm verwendet diese Tastenkombination bereits. Wählen Sie eine andere für die Schnellansicht.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>Nutzungshäufigkeit</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Zäune und Symbole anzeigen</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Zäune und Symbole ausblenden</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>Schnellansicht: die Zäune nach vorn holen</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>Neuer Zaun</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>ohne Titel</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>Ordnerportal löschen</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>Das Ordnerportal „%1“ löschen?
Der Ordner und seine Dateien bleiben, wie sie sind; keine Datei wird gelöscht.</translation>
    </message>
    <message>
        <source>Borrar el Burrowlink</source>
        <translation>Burrowlink löschen</translation>
    </message>
    <message>
        <source>¿Borrar el Burrowlink «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>Den Burrowlink „%1“ löschen?
Die angezeigten Dateien bleiben in ihren Ordnern; keine Datei wird gelöscht.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Zaun löschen</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>Den Zaun „%1“ löschen?
Seine Symbole kehren auf den Schreibtisch zurück; keine Datei wird gelöscht.</translation>
    </message>
    <message>
        <source>No se pudo guardar la copia de seguridad de la disposición; no se cambió nada: %1</source>
        <translation>Die Sicherung der Anordnung konnte nicht gespeichert werden; nichts wurde geändert: %1</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>Vor dem Wiederherstellen</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>Bilder und Medien</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Umbenennen nicht möglich</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>Der Name „%1“ ist ungültig.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>Nicht vertrauenswürdiger Starter</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>Der Starter „%1“ ist nicht als vertrauenswürdig markiert.
Führen Sie ihn nur aus, wenn Sie wissen, woher er stammt.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>Vertrauen und ausführen</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>Das war nicht möglich</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>„%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>„%1“ endgültig löschen?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>Die ausgewählten Elemente (%1) endgültig löschen?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>Dies geht nicht über den Papierkorb und kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades de «%1».</source>
        <translation>Die Eigenschaften von „%1“ konnten nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades</source>
        <translation>Eigenschaften konnten nicht angezeigt werden</translation>
    </message>
    <message>
        <source>Se cambia en la configuración, en la página «%1».</source>
        <translation>Sie können es in den Einstellungen auf der Seite „%1“ ändern.</translation>
    </message>
</context>
<context>
    <name>qv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>Klicken Sie mit der rechten Maustaste auf den Desktop, um das Menü von %1 zu öffnen</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>Zaun hier erstellen</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>Ordnerportal erstellen…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>Ordner, den das Portal zeigen soll</translation>
    </message>
    <message>
        <source>Crear un Burrowlink…</source>
        <translation>Burrowlink erstellen…</translation>
    </message>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>Die Konfiguration von Brindlewick Quorvane ist gesperrt</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane…</source>
        <translation>Brindlewick Quorvane-Einstellungen…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Brindlewick Quorvane beenden</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>Lose Symbole anordnen</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>Desktop nach den Regeln ordnen</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>Seite hinzufügen</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Zäune und Symbole anzeigen</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Zäune und Symbole ausblenden</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>%1-Desktop</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Hintergrundbild…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>Desktopmenü von %1…</translation>
    </message>
    <message>
        <source>Escritorio del sistema</source>
        <translation>Desktop des Systems</translation>
    </message>
    <message>
        <source>Menú propio del escritorio…</source>
        <translation>Eigenes Menü des Desktops…</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio para abrir su propio menú</source>
        <translation>Klicken Sie mit der rechten Maustaste auf den Desktop, um sein eigenes Menü zu öffnen</translation>
    </message>
</context>
<context>
    <name>qv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>Darstellung von „%1“</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>Änderungen sind sofort zu sehen. Was mit „Wie allgemein“ markiert ist, folgt den allgemeinen Einstellungen.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>Alles wie allgemein</translation>
    </message>
</context>
<context>
    <name>qv::FenceBody</name>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>In den gewählten Ordnern gibt es keine Dateien dieser Art.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>Wird gesucht…</translation>
    </message>
    <message>
        <source>Renombrar separador</source>
        <translation>Trennlinie umbenennen</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>Trennlinie entfernen</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>Aus dem Zaun nehmen</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>qv::FenceWidget</name>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>Die Konfiguration von Brindlewick Quorvane ist gesperrt</translation>
    </message>
    <message>
        <source>Renombrar el cerco</source>
        <translation>Zaun umbenennen</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>Anzeigen als</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>Allgemeine Einstellung verwenden</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Immer sichtbar</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Sichtbar beim Überfahren mit der Maus</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>Darstellung des Zauns…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>Ausrollen</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>Einrollen</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>Betreten von Unterordnern erlauben</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>Zurück zum Ordner des Portals</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Qué muestra el Burrowlink…</source>
        <translation>Was der Burrowlink zeigt…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>Trennlinie hinzufügen</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>Auf Bildschirm verschieben</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>Auf allen Seiten</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>Diesen Reiter lösen</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>Zaun sperren</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Vom schnellen Ausblenden ausnehmen</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>Unsichtbar bis zum Überfahren mit der Maus</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Zaun löschen</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>Diesen Reiter löschen</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>ohne Titel</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>Die Auswahl in „%1“ (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>Das Ordnerportal „%1“: %2</translation>
    </message>
    <message>
        <source>Los archivos del Burrowlink «%1»</source>
        <translation>Die Dateien des Burrowlinks „%1“</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>Die Dateien und Ordner des Zauns „%1“</translation>
    </message>
</context>
<context>
    <name>qv::FileOps</name>
    <message>
        <source>No se pudo crear el enlace «%1».</source>
        <translation>Die Verknüpfung „%1“ konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>«%1» es un archivo especial (tubería, socket o dispositivo) y no se puede copiar.</source>
        <translation>„%1“ ist eine Spezialdatei (Pipe, Socket oder Gerät) und kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>Der Ordner „%1“ konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>Ein Ordner kann nicht in sich selbst abgelegt werden: %1</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original.</source>
        <translation>„%1“ wurde kopiert, aber das Original konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>Der Name „%1“ ist ungültig.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>Ein Element namens „%1“ ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>„%1“ konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>„%1“ konnte nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>Die Datei ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.
¿Qué desea hacer?</source>
        <translation>Auf dem Desktop ist bereits ein Element namens „%1“ vorhanden.
Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>Bei den übrigen Konflikten genauso verfahren</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>Nicht möglich</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>Wird auf den Desktop verschoben…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>Wird auf den Desktop kopiert…</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>Es sind Probleme aufgetreten</translation>
    </message>
    <message>
        <source>No se pudo copiar «%1»: %2</source>
        <translation>„%1“ konnte nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>No se pudo leer la carpeta «%1»: %2</source>
        <translation>Der Ordner „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>«%1» no es una ruta absoluta.</source>
        <translation>„%1“ ist kein absoluter Pfad.</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera «%1»: %2</source>
        <translation>„%1“ konnte nicht in den Papierkorb verschoben werden: %2</translation>
    </message>
</context>
<context>
    <name>qv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Bienvenido a Brindlewick Quorvane</source>
        <translation>Willkommen bei Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Brindlewick Quorvane ordnet die Desktopsymbole in Zäunen: Bereiche mit Titel, die sich verschieben, einrollen und ausblenden lassen. Wählen Sie zuerst Ihre Sprache.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>Die Symbole von %1</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>Ab jetzt zeichnet Brindlewick Quorvane alle Desktopsymbole, in den Zäunen und außerhalb. Zeigt %1 weiterhin seine eigenen, erscheinen sie doppelt.</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>Vorgeschlagene Zäune</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Brindlewick Quorvane kann vier Zäune erstellen – Ordner, Dokumente, Bilder und Medien sowie Programme – und das, was schon auf dem Desktop liegt, darin einordnen. Neue Dateien kommen automatisch in ihren Zaun.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>Vorgeschlagene Zäune erstellen und den Desktop ordnen</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>Alles bereit</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• Um einen Zaun anzulegen, mit der rechten Maustaste auf dem Desktop ziehen.
• Ein Doppelklick auf den Titel rollt den Zaun ein.
• Ein Doppelklick auf eine freie Stelle des Desktops blendet Zäune und Symbole aus und wieder ein.
• Die Einstellungen finden Sie im Desktopmenü und im Symbol im Infobereich.</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>Brindlewick Quorvane mit der Sitzung starten</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio</source>
        <translation>Die eigenen Symbole des Desktops</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si el escritorio sigue mostrando los suyos, se verán dos veces.</source>
        <translation>Ab jetzt zeichnet Brindlewick Quorvane alle Desktopsymbole, in den Zäunen und außerhalb. Zeigt der Desktop weiterhin seine eigenen, erscheinen sie doppelt.</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio (clic derecho en un espacio vacío). También se abre al iniciar Brindlewick Quorvane otra vez, por ejemplo desde el menú de aplicaciones.</source>
        <translation>• Um einen Zaun anzulegen, mit der rechten Maustaste auf dem Desktop ziehen.
• Ein Doppelklick auf den Titel rollt den Zaun ein.
• Ein Doppelklick auf eine freie Stelle des Desktops blendet Zäune und Symbole aus und wieder ein.
• Die Einstellungen finden Sie im Desktopmenü (Rechtsklick auf eine freie Stelle). Sie öffnen sich auch, wenn Sie Brindlewick Quorvane erneut starten, zum Beispiel über das Anwendungsmenü.</translation>
    </message>
</context>
<context>
    <name>qv::GlobalShortcuts</name>
    <message>
        <source>El atajo no funciona en esta sesión: el escritorio no ofrece atajos de teclado globales a los programas (el portal GlobalShortcuts), y en una sesión Wayland las teclas no llegan a un programa X11 mientras se usan otras ventanas. Puede asignar la orden «brindlewick-qvx --peek» a un atajo en la configuración del escritorio.</source>
        <translation>Das Tastenkürzel funktioniert in dieser Sitzung nicht: Der Desktop bietet Programmen keine globalen Tastenkürzel an (das Portal GlobalShortcuts), und in einer Wayland-Sitzung erreichen Tasten ein X11-Programm nicht, während andere Fenster benutzt werden. Sie können den Befehl „brindlewick-qvx --peek“ in den Desktop-Einstellungen einem Tastenkürzel zuweisen.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: esa tecla no se puede usar en un atajo global. Elija otra combinación.</source>
        <translation>Das Tastenkürzel „%1“ ist nicht zugewiesen: Diese Taste kann in keinem globalen Tastenkürzel verwendet werden. Wählen Sie eine andere Kombination.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: otro programa ya usa esa combinación de teclas. Elija otra.</source>
        <translation>Das Tastenkürzel „%1“ ist nicht zugewiesen: Ein anderes Programm verwendet diese Tastenkombination bereits. Wählen Sie eine andere.</translation>
    </message>
</context>
<context>
    <name>qv::HelpWindow</name>
    <message numerus="yes">
        <source>%n resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%n Ergebnis. Mit F3 geht es zum nächsten Treffer auf der Seite.</numerusform>
            <numerusform>%n Ergebnisse. Mit F3 geht es zum nächsten Treffer auf der Seite.</numerusform>
        </translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>„%1“ wurde im Handbuch nicht gefunden.</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>Anfang des Handbuchs</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>Im Handbuch suchen…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Ergebnisse</translation>
    </message>
</context>
<context>
    <name>qv::ItemView</name>
    <message>
        <source>Papelera</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Öffnen mit…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Vom schnellen Ausblenden ausnehmen</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Eigenschaften</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>qv::NativeDesktop</name>
    <message>
        <source>Configuración de pantalla</source>
        <translation>Anzeigeeinstellungen</translation>
    </message>
    <message>
        <source>Personalizar</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>Terminal öffnen</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», elija «Escritorio» en lugar de «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>Klicken Sie mit der rechten Maustaste auf die Arbeitsfläche und wählen Sie „Arbeitsfläche und Hintergrundbild einrichten …“. Wählen Sie unter „Layout“ „Arbeitsfläche“ statt „Ordneransicht“ und klicken Sie auf „Anwenden“.</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», vuelva a elegir «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>Klicken Sie mit der rechten Maustaste auf die Arbeitsfläche und wählen Sie „Arbeitsfläche und Hintergrundbild einrichten …“. Wählen Sie unter „Layout“ wieder „Ordneransicht“ und klicken Sie auf „Anwenden“.</translation>
    </message>
</context>
<context>
    <name>qv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>Fertig, ich habe es geändert</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Brindlewick Quorvane está abierto</source>
        <translation>Symbole von %1 ausblenden, solange Brindlewick Quorvane geöffnet ist</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane zeichnet alle Desktopsymbole. Die von %1 kehren von selbst zurück, wenn Brindlewick Quorvane beendet wird.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>%1 zeigt seine eigenen Symbole unter Brindlewick Quorvane: Sie erscheinen doppelt.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>Dieser Desktop zeichnet keine eigenen Symbole: Es muss nichts geändert werden.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 zeigt seine eigenen Symbole unter Brindlewick Quorvane. Blenden Sie sie am besten aus, damit sie nicht doppelt erscheinen.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>Symbole von %1 ausblenden</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>Die Symbole von %1 sind ausgeblendet: Brindlewick Quorvane ersetzt sie.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>Symbole von %1 wieder anzeigen</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>Es ließ sich nicht abfragen, ob %1 eigene Symbole zeigt.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>Die Änderung war nicht möglich: %1</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio mientras Brindlewick Quorvane está abierto</source>
        <translation>Eigene Symbole des Desktops ausblenden, solange Brindlewick Quorvane geöffnet ist</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los propios del escritorio vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane zeichnet alle Desktopsymbole. Die eigenen des Desktops kehren von selbst zurück, wenn Brindlewick Quorvane beendet wird.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>Der Desktop zeigt seine eigenen Symbole unter Brindlewick Quorvane: Sie erscheinen doppelt.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>Der Desktop zeigt seine eigenen Symbole unter Brindlewick Quorvane. Blenden Sie sie am besten aus, damit sie nicht doppelt erscheinen.</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio</source>
        <translation>Eigene Symbole des Desktops ausblenden</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>Die eigenen Symbole des Desktops sind ausgeblendet: Brindlewick Quorvane ersetzt sie.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos propios del escritorio</source>
        <translation>Eigene Symbole des Desktops wieder anzeigen</translation>
    </message>
    <message>
        <source>No se pudo consultar si el escritorio muestra sus propios íconos.</source>
        <translation>Es ließ sich nicht abfragen, ob der Desktop eigene Symbole zeigt.</translation>
    </message>
</context>
<context>
    <name>qv::ProgramChooser</name>
    <message>
        <source>Abrir con</source>
        <translation>Öffnen mit</translation>
    </message>
    <message>
        <source>Elija el programa que abre «%1»:</source>
        <translation>Wählen Sie das Programm, das „%1“ öffnet:</translation>
    </message>
    <message>
        <source>Usar siempre este programa para los archivos de tipo «%1»</source>
        <translation>Dieses Programm immer für Dateien vom Typ „%1“ verwenden</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Ningún programa instalado abre archivos de tipo «%1».</source>
        <translation>Kein installiertes Programm öffnet Dateien vom Typ „%1“.</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1» como programa predeterminado.
%2</source>
        <translation>„%1“ konnte nicht als Standardprogramm gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>Das Programm „%1“ konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Ningún programa instalado dice que abre archivos de este tipo. Estos son todos los programas instalados.</source>
        <translation>Kein installiertes Programm gibt an, Dateien dieses Typs zu öffnen. Hier sind alle installierten Programme.</translation>
    </message>
</context>
<context>
    <name>qv::SaveNotice</name>
    <message>
        <source>No se pudo guardar la configuración al salir; se pierden los cambios que no se guardaron: %1</source>
        <translation>Die Konfiguration konnte beim Beenden nicht gespeichert werden; noch nicht gespeicherte Änderungen gehen verloren: %1</translation>
    </message>
</context>
<context>
    <name>qv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Dateien suchen</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Suchkriterien</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Eine oder mehrere durch Kommas getrennte Endungen, bei Bedarf mit Platzhaltern. Sie gelten zusätzlich zum Namensfilter.</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Text in der Datei...</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Autor, Titel, Kamera, Künstler...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Sucht in dem, was die Datei über sich selbst angibt: Autor und Titel von Dokumenten und PDFs, Kamera und Datum von Fotos, Künstler und Album von Musik. Groß- und Kleinschreibung spielen keine Rolle.</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>unbegrenzt</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>In Unterordnern suchen</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Versteckte Dateien einbeziehen</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Ordner einbeziehen</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Zeigt auch Ordner, deren Name passt. Gilt nicht bei der Suche nach Inhalt, Größe, Endung oder Metadaten.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Regulären Ausdruck verwenden (Name, Inhalt und Metadaten)</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>zwischen</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Name (Platzhalter):</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Endungen:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Inhalt:</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Metadaten:</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>El tamaño mínimo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>Die Mindestgröße „%1“ ist keine ganze Zahl von Bytes: Geben Sie sie ohne Einheit ein.</translation>
    </message>
    <message>
        <source>El tamaño máximo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>Die Höchstgröße „%1“ ist keine ganze Zahl von Bytes: Geben Sie sie ohne Einheit ein.</translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>Es gibt nichts zu durchsuchen: Dieser Zaun ist leer.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Suche läuft... %Ln gefunden</numerusform>
            <numerusform>Suche läuft... %Ln gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Angehalten: %Ln Ergebnis.</numerusform>
            <numerusform>Angehalten: %Ln Ergebnisse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln Ergebnis gefunden.</numerusform>
            <numerusform>%Ln Ergebnisse gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Öffnen mit…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Eigenschaften</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>%Ln Element auf einmal öffnen?</numerusform>
            <numerusform>%Ln Elemente auf einmal öffnen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>„%1“ in den Papierkorb verschieben?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>%Ln Element in den Papierkorb verschieben?</numerusform>
            <numerusform>%Ln Elemente in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::SettingsDialog</name>
    <message>
        <source>Carpetas</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Bilder</translation>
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
        <translation>Archive</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>Programme und Starter</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>Zäune</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>Anordnungen</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>Bereitstellung</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Brindlewick Quorvane beenden</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Immer sichtbar</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Sichtbar beim Überfahren mit der Maus</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>Zauntitel:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>Ohne Titel wird ein Zaun an seinem Hintergrund gezogen. Jeder Zaun kann in seinem Menü eine eigene Einstellung haben.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>Eingerollte Zäune</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>Ein Doppelklick auf den Titel rollt den Zaun bis auf den Titel ein.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>Beim Überfahren mit der Maus</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>Beim Klick auf den Titel</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>Wenn die Maus darauf verweilt</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>Vorübergehend ausrollen:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>Wartezeit:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>Einrasten beim Verschieben und Ändern der Größe</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>An anderen Zäunen und an den Bildschirmrändern ausrichten</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>Symbolgrößen</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>An einem Raster ausrichten von</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>Desktop-Seiten</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>Mehrere Zaunseiten verwenden</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>Anzahl der Seiten:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>Wartezeit am Rand:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>Um die Seite zu wechseln, ziehen Sie eine leere Stelle des Desktops mit der linken Maustaste an den linken oder rechten Bildschirmrand und warten einen Moment; Sie können sie auch im Desktop-Menü unter „Seiten“ wählen. Jeder Zaun wählt seine Seite in seinem Menü; er kann auf allen sein.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>Um einen Zaun zu erstellen, ziehen Sie mit der rechten Maustaste über den Desktop oder wählen im Desktop-Menü „Zaun hier erstellen“.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>Riesig</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Symbolgröße:</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Windows. Ecosistema Brindlewick.</source>
        <translation>Organisator für Desktop-Symbole unter Windows. Brindlewick-Ökosystem.</translation>
    </message>
    <message>
        <source>Banderas: dibujos simplificados hechos para Brindlewick Quorvane.</source>
        <translation>Flaggen: vereinfachte Zeichnungen, für Brindlewick Quorvane angefertigt.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>Eine Momentaufnahme speichert die Zäune, ihren Inhalt, ihre Positionen in jeder Monitorkombination und die Regeln. Beim Wiederherstellen wird die aktuelle Anordnung vorher gespeichert, falls Sie zurückwollen.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>Momentaufnahme speichern…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>Momentaufnahme</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>„%1“ wiederherstellen? Die aktuelle Anordnung wird vorher als Momentaufnahme gespeichert.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>Momentaufnahme „%1“ löschen?</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>Ist vom Typ</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>Hat die Endung</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>Der Name passt auf</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>Geändert vor weniger als (Tagen)</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>Geändert vor mehr als (Tagen)</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>Größer als (KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>Kleiner als (KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>Das Ziel enthält</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>Alles Übrige</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>Jede neue Datei auf dem Desktop kommt in den Zaun der ersten Regel, die sie erfüllt, von oben nach unten. „Alles Übrige“ erhält, was keine erfüllt; sie steht am besten zuletzt.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>Regeln auf neue Dateien anwenden</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>Zaun</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(ohne Titel)</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(jede Datei)</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>Desktop jetzt ordnen</translation>
    </message>
    <message>
        <source>Se ordenaron %1 íconos.</source>
        <translation>%1 Symbole wurden einsortiert.</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>Erstellen Sie zuerst einen Zaun: Regeln schicken Dateien in Zäune.</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>Die allgemeine Darstellung der Zäune und der Desktopsymbole. Jeder Zaun kann sie in seinem Menü ändern, „Darstellung des Zauns…“.</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>Farben, Schriften und Symbole</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>Titelleiste etwas abdunkeln</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>Reiter</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>Abgerundet</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>Segmentiert</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>Farbe jedes Reiters auch zeigen, wenn er nicht aktiv ist</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>Um Reiter zu bilden, ziehen Sie einen Zaun an seinem Titel und legen ihn auf dem Titel eines anderen ab.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>Chamäleon</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>Symbole mit dem Hintergrund verschmelzen und deutlich zeigen, wenn die Maus näher kommt</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>Sichtbarkeit in Ruhe:</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane (*.%1.json *.quorvane.json)</source>
        <translation>Brindlewick Quorvane-Konfiguration (*.%1.json *.quorvane.json)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>Konfiguration exportieren</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Reemplazarlo?</source>
        <translation>„%1“ ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>Konfiguration importieren</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>Die aktuelle Konfiguration wird ersetzt (vorher als Momentaufnahme gesichert). Fortfahren?</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>Exportieren und importieren</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>Eine einzige Datei mit der gesamten Konfiguration: Zäune, Anordnungen, Regeln und Darstellung. Damit lässt sich dieselbe auf mehreren PCs einrichten.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>Zentrale Konfiguration</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>Beim Start laden aus:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Brindlewick Quorvane lo importa al iniciar.</source>
        <translation>Hat sich die Datei seit dem letzten Mal geändert (zum Beispiel in einem freigegebenen Netzwerkordner), importiert Brindlewick Quorvane sie beim Start.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>Bereitstellungsvorlagen</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>Gesperrt: feste Zäune und gesperrte Konfiguration</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>Flexibel: feste Zäune, freie Konfiguration</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>Frei: nichts gesperrt</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>„%1“ anwenden?</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>Konfiguration sperren (Zäune können weder erstellt noch geändert oder gelöscht werden)</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>Brindlewick Quorvane mit der Sitzung starten</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>Willkommensassistenten öffnen</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>Desktopsymbole von %1</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>Schnelles Ausblenden</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>Ein Doppelklick auf eine freie Stelle des Desktops blendet Zäune und Symbole aus und wieder ein</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>Nur die Zäune ausblenden, lose Symbole sichtbar lassen</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>Damit ein Zaun oder ein Symbol immer sichtbar bleibt, wählen Sie in seinem Menü „Vom schnellen Ausblenden ausnehmen“.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>Automatisches Ausblenden</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>Zäune und Symbole ausblenden nach:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>Wieder anzeigen, sobald der Computer wieder benutzt wird</translation>
    </message>
    <message>
        <source>No disponible: Brindlewick Quorvane se compiló sin KIdleTime (paquete kf6-kidletime-devel).</source>
        <translation>Nicht verfügbar: Brindlewick Quorvane wurde ohne KIdleTime gebaut (Paket kf6-kidletime-devel).</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>Schnellansicht</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>Holt die Zäune über die geöffneten Fenster. Zurück geht es mit demselben Tastenkürzel, Esc oder einem Klick auf eine freie Stelle.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>Tastenkürzel:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>Umschalten: einmal nach vorn holen, noch einmal zurückschicken</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>Solange gedrückt gehalten</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>El atajo vale en todo Windows. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>Das Tastenkürzel gilt in ganz Windows. Verwendet ein anderes Programm die Kombination schon, werden Sie beim Ändern darauf hingewiesen.</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ Der Desktop hat eine andere Kombination für die Schnellansicht registriert: „%1“. Sie wird in den Desktopeinstellungen auf der Seite von %2 geändert.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ Der Desktop verwendet diese Kombination bereits für „%1“: Die Schnellansicht reagiert nicht darauf. Wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Brindlewick.</source>
        <translation>Organisator für Desktop-Symbole unter Linux. Brindlewick-Ökosystem.</translation>
    </message>
    <message>
        <source>Íconos propios del escritorio</source>
        <translation>Eigene Symbole des Desktops</translation>
    </message>
    <message>
        <source>El atajo vale en todo el escritorio. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>Das Tastenkürzel gilt auf dem ganzen Desktop. Verwendet ein anderes Programm die Kombination schon, werden Sie beim Ändern darauf hingewiesen.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>„%1“ konnte nicht importiert werden. %2</translation>
    </message>
    <message>
        <source>«%1» no es un archivo normal; elija otro nombre.</source>
        <translation>„%1“ ist keine normale Datei; wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %1)</source>
        <translation>Täglich eine automatische Momentaufnahme speichern (die letzten %1 bleiben erhalten)</translation>
    </message>
</context>
<context>
    <name>qv::ShellBackend</name>
    <message>
        <source>El escritorio de esta sesión no deja poner ventanas en la capa del escritorio, debajo de las demás. Brindlewick Quorvane se muestra en una ventana normal.</source>
        <translation>Der Desktop dieser Sitzung lässt keine Fenster in der Desktop-Ebene unter den anderen zu. Brindlewick Quorvane wird in einem normalen Fenster angezeigt.</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>der Inhalt ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>no se pudo crear la carpeta %1: %2</source>
        <translation>der Ordner %1 konnte nicht erstellt werden: %2</translation>
    </message>
</context>
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>der Inhalt ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>die Datei konnte nicht beiseitegelegt werden (%1); sie bleibt unverändert</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>es gibt keinen freien Namen</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>die Datei %1 konnte weder gelesen noch beiseitegelegt werden; sie wird nicht überschrieben</translation>
    </message>
    <message>
        <source>La configuración ocuparía %1 MiB, más de los %2 MiB que se pueden cargar.</source>
        <translation>Die Konfiguration würde %1 MiB belegen, mehr als die %2 MiB, die geladen werden können.</translation>
    </message>
</context>
<context>
    <name>qv::WormholeDialog</name>
    <message>
        <source>Qué muestra el Burrowlink</source>
        <translation>Was der Burrowlink zeigt</translation>
    </message>
    <message>
        <source>Crear un Burrowlink</source>
        <translation>Burrowlink erstellen</translation>
    </message>
    <message>
        <source>Burrowlink: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Burrowlink: eine Art Wurmloch durch den Raum!… Er zeigt, ohne sie zu verschieben oder zu kopieren, die Dateien einer Art aus jedem Ordner Ihres persönlichen Ordners.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>Was er zeigt</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>Dateien dieser Kategorien:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>Dateien dieser Formate:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>Format suchen</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>Die Dateien Ihres persönlichen Ordners werden gezählt …</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>Wo er sucht</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>In meinem ganzen persönlichen Ordner</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>Nur in diesen Ordnern:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>Hinzufügen …</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>Versteckte Ordner und Dateien einbeziehen</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>Andere in meinem persönlichen Ordner eingehängte Laufwerke einbeziehen</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>Nie durchsuchte Ordner:</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>Höchstens anzeigen:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>In Ihrem persönlichen Ordner gefundene Dateien: %1</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>Ordner für die Suche</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>Der Ordner muss in Ihrem persönlichen Ordner liegen.</translation>
    </message>
</context>
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir la entrada de inicio con la sesión.</source>
        <translation>Der Eintrag für den Start mit der Sitzung konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>qv::desktop</name>
    <message>
        <source>No hay ningún programa instalado para abrir archivos.</source>
        <translation>Es ist kein Programm zum Öffnen von Dateien installiert.</translation>
    </message>
    <message>
        <source>El elemento ya no existe.</source>
        <translation>Das Element existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Ningún programa abre este tipo de archivo.</source>
        <translation>Kein Programm öffnet diesen Dateityp.</translation>
    </message>
    <message>
        <source>El programa que debía abrirlo falló.</source>
        <translation>Das Programm, das es öffnen sollte, ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>El gestor de archivos falló: %1</source>
        <translation>Die Dateiverwaltung ist gescheitert: %1</translation>
    </message>
    <message>
        <source>El enlace apunta a «%1», que no existe.</source>
        <translation>Die Verknüpfung zeigt auf „%1“, das nicht existiert.</translation>
    </message>
</context>
<context>
    <name>qv::fileio</name>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 no es un archivo normal</source>
        <translation>%1 ist keine normale Datei</translation>
    </message>
    <message>
        <source>no se pudo leer %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>qv::launcher</name>
    <message>
        <source>No se abre «%1»: es un lanzador que no es de confianza. Solo se abren los lanzadores instalados en el sistema y los archivos propios que son ejecutables por su dueño y que nadie más puede modificar.</source>
        <translation>„%1“ wird nicht geöffnet: Es ist ein Starter, dem nicht vertraut wird. Geöffnet werden nur im System installierte Starter und eigene Dateien, die für ihren Besitzer ausführbar sind und die niemand sonst ändern kann.</translation>
    </message>
    <message>
        <source>No se encuentra el programa «%1».</source>
        <translation>Das Programm „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>Das Programm „%1“ konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>El lanzador no indica ningún programa ni dirección que se pueda abrir.</source>
        <translation>Der Starter nennt kein Programm und keine Adresse, die sich öffnen lassen.</translation>
    </message>
    <message>
        <source>El lanzador apunta a algo que no existe: %1</source>
        <translation>Der Starter verweist auf etwas, das nicht existiert: %1</translation>
    </message>
    <message>
        <source>El lanzador apunta a otro lanzador («%1»), que no se abre desde aquí.</source>
        <translation>Der Starter verweist auf einen anderen Starter („%1“), der von hier aus nicht geöffnet wird.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>No se pudo escribir el registro para restaurarlo: %1</source>
        <translation>Die Angaben zum Wiederherstellen konnten nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1 no respondió</source>
        <translation>%1 hat nicht geantwortet</translation>
    </message>
    <message>
        <source>copia de seguridad no válida</source>
        <translation>ungültige Sicherung</translation>
    </message>
    <message>
        <source>No hay papelera: no existe la carpeta %1.</source>
        <translation>Es gibt keinen Papierkorb: Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>No hay papelera que lo acoja; se dejó donde estaba.</source>
        <translation>Es gibt keinen Papierkorb, der es aufnimmt; es wurde an seinem Platz gelassen.</translation>
    </message>
</context>
</TS>
