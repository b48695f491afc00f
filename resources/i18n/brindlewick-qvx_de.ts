<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>Die Datei ist keine aus Brindlewick Quorvane exportierte Konfiguration.</translation>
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
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>Papierkorb</translation>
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
</context>
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir en el registro de Windows.</source>
        <translation>In die Windows-Registrierung konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>Papierkorb</translation>
    </message>
</context>
</TS>
