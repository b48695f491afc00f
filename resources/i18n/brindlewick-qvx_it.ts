<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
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
</context>
</TS>
