<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>Het bestand is geen uit Brindlewick Quorvane geëxporteerde configuratie.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[opties]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Argumenten:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Deze hulp bij de opties tonen.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>De hulp tonen, met de algemene opties van Qt.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>De versie tonen.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Onbekende optie: ‘%1’.</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Er ontbreekt een waarde na ‘%1’.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>‘%1’ neemt geen waarde aan.</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>Prullenbak</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>het bestand is te groot</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>de inhoud is geen JSON-object</translation>
    </message>
</context>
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
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir en el registro de Windows.</source>
        <translation>Kan niet naar het Windows-register schrijven.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>Prullenbak</translation>
    </message>
</context>
</TS>
