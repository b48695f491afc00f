<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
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
</TS>
