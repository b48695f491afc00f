<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>यह फ़ाइल Brindlewick Quorvane से निर्यात किया गया कॉन्फ़िगरेशन नहीं है।</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>उपयोग: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[विकल्प]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>विकल्प:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>तर्क:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>विकल्पों की यह सहायता दिखाएँ।</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Qt के सामान्य विकल्पों सहित सहायता दिखाएँ।</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>संस्करण दिखाएँ।</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>अज्ञात विकल्प: “%1”।</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>अज्ञात विकल्प: %1।</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>“%1” के बाद मान नहीं है।</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>“%1” कोई मान नहीं लेता।</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>रीसायकल बिन</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>फ़ाइल बहुत बड़ी है</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>सामग्री JSON ऑब्जेक्ट नहीं है</translation>
    </message>
</context>
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>फ़ाइल बहुत बड़ी है</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>सामग्री JSON ऑब्जेक्ट नहीं है</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>फ़ाइल को अलग नहीं रखा जा सका (%1); इसे बिना बदले रखा गया है</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>कोई खाली नाम उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>फ़ाइल %1 न पढ़ी जा सकी, न अलग रखी जा सकी; इसे अधिलेखित नहीं किया जाएगा</translation>
    </message>
</context>
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir en el registro de Windows.</source>
        <translation>Windows रजिस्ट्री में लिखा नहीं जा सका।</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>रद्दी</translation>
    </message>
</context>
</TS>
