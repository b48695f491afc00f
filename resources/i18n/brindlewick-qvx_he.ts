<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>הקובץ אינו תצורה שיוצאה מ־Brindlewick Quorvane.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>שימוש: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[אפשרויות]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>אפשרויות:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>ארגומנטים:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>הצגת עזרה זו על האפשרויות.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>הצגת העזרה, כולל האפשרויות הכלליות של Qt.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>הצגת הגרסה.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>אפשרות לא מוכרת: „%1”.</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>אפשרויות לא מוכרות: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>חסר ערך אחרי „%1”.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>„%1” אינו מקבל ערך.</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>סל המחזור</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>הקובץ גדול מדי</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>התוכן אינו אובייקט JSON</translation>
    </message>
</context>
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>הקובץ גדול מדי</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>התוכן אינו אובייקט JSON</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>לא ניתן היה להעביר את הקובץ הצידה (%1); הוא נשמר ללא שינוי</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>אין שם פנוי</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>לא ניתן היה לקרוא את הקובץ %1 או להעבירו הצידה; הוא לא יידרס</translation>
    </message>
</context>
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir en el registro de Windows.</source>
        <translation>לא ניתן היה לכתוב לרישום של Windows.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>אשפה</translation>
    </message>
</context>
</TS>
