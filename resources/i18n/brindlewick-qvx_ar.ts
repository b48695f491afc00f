<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>الملف كبير جدًا</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>المحتوى ليس كائن JSON</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>تعذّر نقل الملف جانبًا (%1)؛ يُحتفظ به دون تغيير</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>لا يوجد اسم متاح</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>تعذّرت قراءة الملف %1 أو نقله جانبًا؛ لن يُستبدل</translation>
    </message>
</context>
</TS>
