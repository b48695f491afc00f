<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>The file is not a configuration exported from Brindlewick Quorvane.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Show this help on the options.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Show the help, with Qt&apos;s general options.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Unknown option: “%1”.</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Missing a value after “%1”.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>“%1” takes no value.</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>Recycle Bin</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>the content is not a JSON object</translation>
    </message>
</context>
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
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir en el registro de Windows.</source>
        <translation>Could not write to the Windows registry.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>Trash</translation>
    </message>
</context>
</TS>
