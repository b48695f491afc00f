<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo" sourcelanguage="es">
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>la dosiero estas tro granda</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>la enhavo ne estas JSON-objekto</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>la dosiero ne povis esti flankenmetita (%1); ĝi restas senŝanĝa</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>ne estas libera nomo</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>la dosiero %1 nek legeblis nek flankenmeteblis; ĝi ne estas anstataŭigita</translation>
    </message>
</context>
</TS>
