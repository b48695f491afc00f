<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>الملف ليس إعدادات مُصدَّرة من Brindlewick Quorvane.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>الاستخدام: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[خيارات]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>الوسائط:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>عرض هذه المساعدة حول الخيارات.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>عرض المساعدة مع خيارات Qt العامة.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>عرض الإصدار.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>خيار غير معروف: «%1».</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>خيارات غير معروفة: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>تنقص قيمة بعد «%1».</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>«%1» لا يأخذ قيمة.</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>سلة المحذوفات</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>الملف كبير جدًا</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>المحتوى ليس كائن JSON</translation>
    </message>
</context>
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
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir en el registro de Windows.</source>
        <translation>تعذّرت الكتابة في سجل Windows.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>سلة المهملات</translation>
    </message>
</context>
</TS>
