<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>内容が JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>ファイルを退避できませんでした（%1）。変更せずに残します</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>空いている名前がありません</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>ファイル %1 を読み込むことも退避することもできませんでした。上書きしません</translation>
    </message>
</context>
</TS>
