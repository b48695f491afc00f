<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>le contenu n&apos;est pas un objet JSON</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>le fichier n&apos;a pas pu être mis de côté (%1) ; il est conservé tel quel</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>aucun nom libre</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>le fichier %1 n&apos;a pu être ni lu ni mis de côté ; il n&apos;est pas écrasé</translation>
    </message>
</context>
</TS>
