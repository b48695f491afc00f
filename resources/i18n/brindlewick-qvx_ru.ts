<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>Файл не является конфигурацией, экспортированной из Brindlewick Quorvane.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[параметры]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Аргументы:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Показать эту справку по параметрам.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Показать справку вместе с общими параметрами Qt.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Показать версию.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Неизвестный параметр: «%1».</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Неизвестные параметры: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Не хватает значения после «%1».</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>«%1» не принимает значения.</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>Корзина</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>файл слишком велик</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>содержимое не является объектом JSON</translation>
    </message>
</context>
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>файл слишком велик</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>содержимое не является объектом JSON</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>не удалось отложить файл (%1); он сохранён без изменений</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>нет свободного имени</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>файл %1 не удалось ни прочитать, ни отложить; он не перезаписывается</translation>
    </message>
</context>
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir en el registro de Windows.</source>
        <translation>Не удалось записать в реестр Windows.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>Корзина</translation>
    </message>
</context>
</TS>
