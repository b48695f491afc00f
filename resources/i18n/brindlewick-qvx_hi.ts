<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="es">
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
</TS>
