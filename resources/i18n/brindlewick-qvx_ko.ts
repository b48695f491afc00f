<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>이 파일은 Brindlewick Quorvane에서 내보낸 구성이 아닙니다.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>사용법: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[옵션]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>인수:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>옵션 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Qt 일반 옵션을 포함한 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>버전을 표시합니다.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>알 수 없는 옵션: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>알 수 없는 옵션: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>&quot;%1&quot; 뒤에 값이 없습니다.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>&quot;%1&quot;은(는) 값을 받지 않습니다.</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>휴지통</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>파일이 너무 큽니다</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>내용이 JSON 개체가 아닙니다</translation>
    </message>
</context>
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
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir en el registro de Windows.</source>
        <translation>Windows 레지스트리에 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>휴지통</translation>
    </message>
</context>
</TS>
