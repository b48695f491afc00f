<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="es">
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
</TS>
