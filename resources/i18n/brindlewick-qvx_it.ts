<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>Il file non è una configurazione esportata da Brindlewick Quorvane.</translation>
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
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Argomenti:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Mostra questo aiuto sulle opzioni.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Mostra l&apos;aiuto, con le opzioni generali di Qt.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Opzione sconosciuta: «%1».</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Manca un valore dopo «%1».</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>«%1» non accetta valori.</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>Cestino</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>il file è troppo grande</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>il contenuto non è un oggetto JSON</translation>
    </message>
</context>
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
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir en el registro de Windows.</source>
        <translation>Impossibile scrivere nel registro di Windows.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>Cestino</translation>
    </message>
</context>
</TS>
