<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>o arquivo é grande demais</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>o conteúdo não é um objeto JSON</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>não foi possível separar o arquivo (%1); ele é mantido sem alterações</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>não há um nome livre</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>o arquivo %1 não pôde ser lido nem separado; ele não é sobrescrito</translation>
    </message>
</context>
</TS>
