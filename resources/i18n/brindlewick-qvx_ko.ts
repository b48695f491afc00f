<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>파일이 너무 큽니다</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>내용이 JSON 개체가 아닙니다</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>파일을 옮겨 둘 수 없습니다(%1). 변경 없이 보존합니다</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>사용할 수 있는 이름이 없습니다</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>파일 %1을(를) 읽지도 옮겨 두지도 못했습니다. 덮어쓰지 않습니다</translation>
    </message>
</context>
</TS>
