<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>このファイルは Brindlewick Quorvane からエクスポートされた設定ではありません。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>引数:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>オプションのヘルプを表示します。</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Qt の一般オプションを含むヘルプを表示します。</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>不明なオプション:「%1」。</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>不明なオプション: %1。</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>「%1」の後に値がありません。</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>「%1」は値を取りません。</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>ごみ箱</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>内容が JSON オブジェクトではありません</translation>
    </message>
</context>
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
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir en el registro de Windows.</source>
        <translation>Windows のレジストリに書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>ごみ箱</translation>
    </message>
</context>
</TS>
