<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>La dosiero ne estas agordo eksportita el Brindlewick Quorvane.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Uzo: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[opcioj]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Opcioj:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Argumentoj:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Montri ĉi tiun helpon pri la opcioj.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Montri la helpon, kun la ĝeneralaj opcioj de Qt.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Montri la version.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Nekonata opcio: „%1“.</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Nekonataj opcioj: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Mankas valoro post „%1“.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>„%1“ ne akceptas valoron.</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>Rubujo</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>la dosiero estas tro granda</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>la enhavo ne estas JSON-objekto</translation>
    </message>
</context>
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
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir en el registro de Windows.</source>
        <translation>Ne eblis skribi en la Vindozan registron.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>Rubujo</translation>
    </message>
</context>
</TS>
