<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>O arquivo não é uma configuração exportada do Brindlewick Quorvane.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Mostrar esta ajuda das opções.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Mostrar a ajuda, com as opções gerais do Qt.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Mostrar a versão.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Opção desconhecida: “%1”.</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Falta um valor depois de “%1”.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>“%1” não leva valor.</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>Lixeira</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>o arquivo é grande demais</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>o conteúdo não é um objeto JSON</translation>
    </message>
</context>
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
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir en el registro de Windows.</source>
        <translation>Não foi possível gravar no registro do Windows.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>Lixeira</translation>
    </message>
</context>
</TS>
