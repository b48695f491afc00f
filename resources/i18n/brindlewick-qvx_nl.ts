<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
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
</context>
</TS>
