<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>文件太大</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>内容不是 JSON 对象</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>无法移开该文件（%1）；它保持不变</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>没有可用的名称</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>文件 %1 既无法读取也无法移开；不会覆盖它</translation>
    </message>
</context>
</TS>
