<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>файл слишком велик</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>содержимое не является объектом JSON</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>не удалось отложить файл (%1); он сохранён без изменений</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>нет свободного имени</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>файл %1 не удалось ни прочитать, ни отложить; он не перезаписывается</translation>
    </message>
</context>
</TS>
