<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>Dosya, Brindlewick Quorvane&apos;dan dışa aktarılmış bir yapılandırma değil.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Kullanım: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[seçenekler]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Seçenekler:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Bağımsız değişkenler:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Seçeneklerle ilgili bu yardımı göster.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Qt&apos;nin genel seçenekleriyle birlikte yardımı göster.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Sürümü göster.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Bilinmeyen seçenek: “%1”.</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Bilinmeyen seçenekler: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>“%1” ardından bir değer eksik.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>“%1” bir değer almaz.</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>Geri Dönüşüm Kutusu</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>dosya çok büyük</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>içerik bir JSON nesnesi değil</translation>
    </message>
</context>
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
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir en el registro de Windows.</source>
        <translation>Windows kayıt defterine yazılamadı.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>Çöp Kutusu</translation>
    </message>
</context>
</TS>
