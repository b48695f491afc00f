<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>Le fichier n&apos;est pas une configuration exportée de Brindlewick Quorvane.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Arguments :</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Afficher cette aide sur les options.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Afficher l&apos;aide, avec les options générales de Qt.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Option inconnue : « %1 ».</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Options inconnues : %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Valeur manquante après « %1 ».</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>« %1 » ne prend pas de valeur.</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>Corbeille</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>le contenu n&apos;est pas un objet JSON</translation>
    </message>
</context>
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
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir en el registro de Windows.</source>
        <translation>Impossible d&apos;écrire dans le registre de Windows.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>Corbeille</translation>
    </message>
</context>
</TS>
