<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>the content is not a JSON object</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>the file could not be set aside (%1); it is kept unchanged</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>there is no free name</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>the file %1 could neither be read nor set aside; it is not overwritten</translation>
    </message>
</context>
</TS>
