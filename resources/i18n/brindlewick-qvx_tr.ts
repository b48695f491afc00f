<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>dosya çok büyük</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>içerik bir JSON nesnesi değil</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>dosya kenara alınamadı (%1); değiştirilmeden korunuyor</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>boş bir ad yok</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>%1 dosyası okunamadı ve kenara alınamadı; üzerine yazılmıyor</translation>
    </message>
</context>
</TS>
