<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>该文件不是从 Brindlewick Quorvane 导出的配置。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>用法: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>选项:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>参数:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>显示此选项帮助。</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>显示帮助，包括 Qt 的通用选项。</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>显示版本。</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>未知选项：“%1”。</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>未知选项：%1。</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>“%1”后缺少值。</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>“%1”不接受值。</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>回收站</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>文件太大</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>内容不是 JSON 对象</translation>
    </message>
</context>
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>文件太大</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>内容不是 JSON 对象</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>无法移开该文件（%1）；它保持不变</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>没有可用的名称</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>文件 %1 既无法读取也无法移开；不会覆盖它</translation>
    </message>
</context>
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir en el registro de Windows.</source>
        <translation>无法写入 Windows 注册表。</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>回收站</translation>
    </message>
</context>
</TS>
