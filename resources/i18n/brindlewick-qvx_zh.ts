<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>该文件不是从 Brindlewick Quorvane 导出的配置。</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>这不是普通文件。</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>搜索文件夹不存在：%1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>名称中的正则表达式无效：%1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>内容中的正则表达式无效：%1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>元数据中的正则表达式无效：%1</translation>
    </message>
    <message>
        <source>Patrón de nombre inválido: %1</source>
        <translation>名称模式无效：%1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>扩展名列表无效：%1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>最小大小大于最大大小。</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>开始日期晚于结束日期。</translation>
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
    <message>
        <source>Abrir la configuración.</source>
        <translation>打开设置。</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>隐藏围栏和图标，或重新显示它们。</translation>
    </message>
    <message>
        <source>Cerrar Brindlewick Quorvane.</source>
        <translation>关闭 Brindlewick Quorvane。</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>将围栏置于窗口之上，或将其送回（用于分配给桌面快捷键）。</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>将完整配置导出到文件。</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>导入已导出的配置。</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>桌面图标整理器。</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>已保存的配置已损坏并被移开；Brindlewick Quorvane 将从头开始。
%1</translation>
    </message>
    <message>
        <source>Cierre Brindlewick Quorvane para exportar o importar desde la línea de órdenes.</source>
        <translation>请关闭 Brindlewick Quorvane 后再从命令行导出或导入。</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>无法导出：%1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Brindlewick Quorvane.</source>
        <translation>配置已导入。将在下次打开 Brindlewick Quorvane 时生效。</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Brindlewick Quorvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>没有图形会话：Brindlewick Quorvane 在用户的桌面上打开，而不是通过远程连接 (SSH) 或脚本打开。</translation>
    </message>
    <message>
        <source>no se pudo guardar la copia «%1» de la configuración actual (%2)</source>
        <translation>无法保存当前配置的副本“%1”(%2)</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; sigue en su sitio sin cambios y Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>无法读取已保存的配置，也无法将其移到一旁；它原样保留，Brindlewick Quorvane 从头开始。
%1</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer; se conserva y no se sobrescribe.
%1</source>
        <translation>无法读取已保存的配置；它会被保留，不会被覆盖。
%1</translation>
    </message>
    <message>
        <source>No se pudo exportar: la configuración guardada no se pudo leer, y no se exporta la predeterminada en su lugar.</source>
        <translation>无法导出：无法读取已保存的配置，也不会以默认配置代替它导出。</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ya está en marcha, pero no respondió a tiempo.</source>
        <translation>Brindlewick Quorvane 已在运行，但未及时响应。</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>无法导入“%1”。%2</translation>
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
    <name>qv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>背景颜色：</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>背景不透明度：</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>标题颜色：</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>标题文字颜色：</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>颜色强度：</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>颜色饱和度：</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>轮廓：</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>显示细轮廓</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>图标名称：</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>多行显示</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>单行显示</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>隐藏（鼠标经过时显示）</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>图标着色：</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>不着色</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>使用一种颜色</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>自动，根据桌面壁纸</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>着色颜色：</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>着色强度：</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>霓虹：</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>霓虹色，带光晕</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>与常规相同</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>界面字体</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>标题字体：</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>标题字体</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>图标大小：</translation>
    </message>
</context>
<context>
    <name>qv::ColorButton</name>
    <message>
        <source>Tomar un color de la pantalla</source>
        <translation>从屏幕取色</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>qv::Controller</name>
    <message>
        <source>Antes de importar</source>
        <translation>导入之前</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>无法保存配置：%1</translation>
    </message>
    <message>
        <source>Otro programa ya usa esa combinación de teclas. Elija otra para la vista rápida.</source>
        <translation>另一个程序已在使用该组合键。请为快速查看另选一个。</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>使用次数</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>显示围栏和图标</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>隐藏围栏和图标</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>快速查看：将围栏置于最前</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>退出 %1</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>新围栏</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>删除文件夹门户</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>删除文件夹门户“%1”？
文件夹及其文件保持不变；不会删除任何文件。</translation>
    </message>
    <message>
        <source>Borrar el Burrowlink</source>
        <translation>删除 Burrowlink</translation>
    </message>
    <message>
        <source>¿Borrar el Burrowlink «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>删除 Burrowlink“%1”？
它显示的文件仍留在各自的文件夹中；不会删除任何文件。</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>删除围栏</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>删除围栏“%1”？
其中的图标回到桌面；不会删除任何文件。</translation>
    </message>
    <message>
        <source>No se pudo guardar la copia de seguridad de la disposición; no se cambió nada: %1</source>
        <translation>无法保存布局的备份；未做任何更改：%1</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>恢复之前</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>图片和多媒体</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>无法重命名</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>名称“%1”无效。</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>不受信任的启动器</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>启动器“%1”未标记为受信任。
只有在您知道其来源时才运行它。</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>信任并运行</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>无法完成</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>无法打开“%1”。</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>回收站</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>永久删除</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>永久删除“%1”？</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>永久删除所选项目（%1）？</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>此操作不经过回收站，且无法撤销。</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades de «%1».</source>
        <translation>无法显示“%1”的属性。</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades</source>
        <translation>无法显示属性</translation>
    </message>
    <message>
        <source>Se cambia en la configuración, en la página «%1».</source>
        <translation>可在设置的“%1”页中更改。</translation>
    </message>
</context>
<context>
    <name>qv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>右键单击桌面以打开 %1 的菜单</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>在此创建围栏</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>创建文件夹门户…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>门户将显示的文件夹</translation>
    </message>
    <message>
        <source>Crear un Burrowlink…</source>
        <translation>创建 Burrowlink…</translation>
    </message>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>Brindlewick Quorvane 的配置已锁定</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane…</source>
        <translation>Brindlewick Quorvane 设置…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>退出 Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>排列散放的图标</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>按规则整理桌面</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>添加页面</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>显示围栏和图标</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>隐藏围栏和图标</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>%1 桌面</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>壁纸…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>%1 桌面菜单…</translation>
    </message>
    <message>
        <source>Escritorio del sistema</source>
        <translation>系统桌面</translation>
    </message>
    <message>
        <source>Menú propio del escritorio…</source>
        <translation>桌面自己的菜单…</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio para abrir su propio menú</source>
        <translation>右键单击桌面以打开桌面自己的菜单</translation>
    </message>
</context>
<context>
    <name>qv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>“%1”的外观</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>更改立即生效。标记为“与常规相同”的项目跟随常规设置。</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>全部与常规相同</translation>
    </message>
</context>
<context>
    <name>qv::FenceBody</name>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>所选文件夹中没有此类文件。</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>Renombrar separador</source>
        <translation>重命名分隔线</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>分隔线</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>文本：</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>移除分隔线</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>移出围栏</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>粘贴</translation>
    </message>
</context>
<context>
    <name>qv::FenceWidget</name>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>Brindlewick Quorvane 的配置已锁定</translation>
    </message>
    <message>
        <source>Renombrar el cerco</source>
        <translation>重命名围栏</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>查看方式</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>使用常规设置</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>始终可见</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>鼠标悬停时可见</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>围栏外观…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>折叠</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>允许进入子文件夹</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>返回门户文件夹</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Qué muestra el Burrowlink…</source>
        <translation>Burrowlink 显示的内容…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>添加分隔线</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>搜索…</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>移到屏幕</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>在所有页面上</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>分离此标签页</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>锁定围栏</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>不参与快速隐藏</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>鼠标悬停前不可见</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>删除围栏</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>删除此标签页</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>“%1”中的所选项（%2）</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>文件夹门户“%1”：%2</translation>
    </message>
    <message>
        <source>Los archivos del Burrowlink «%1»</source>
        <translation>Burrowlink“%1”中的文件</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>围栏“%1”中的文件和文件夹</translation>
    </message>
</context>
<context>
    <name>qv::FileOps</name>
    <message>
        <source>No se pudo crear el enlace «%1».</source>
        <translation>无法创建链接“%1”。</translation>
    </message>
    <message>
        <source>«%1» es un archivo especial (tubería, socket o dispositivo) y no se puede copiar.</source>
        <translation>“%1”是特殊文件（管道、套接字或设备），无法复制。</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>无法将文件夹放入其自身：%1</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original.</source>
        <translation>已复制“%1”，但无法删除原件。</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>名称“%1”无效。</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>已存在名为“%1”的项目。</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>无法重命名“%1”。</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>无法删除：%1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>无法替换“%1”。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.
¿Qué desea hacer?</source>
        <translation>桌面上已存在名为“%1”的项目。
您要怎么做？</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>保留两者</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>对其余冲突执行相同操作</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>无法执行</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>正在移动到桌面…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>正在复制到桌面…</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>出现了问题</translation>
    </message>
    <message>
        <source>No se pudo copiar «%1»: %2</source>
        <translation>无法复制“%1”：%2</translation>
    </message>
    <message>
        <source>No se pudo leer la carpeta «%1»: %2</source>
        <translation>无法读取文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>«%1» no es una ruta absoluta.</source>
        <translation>“%1”不是绝对路径。</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera «%1»: %2</source>
        <translation>无法将“%1”移到回收站：%2</translation>
    </message>
</context>
<context>
    <name>qv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Bienvenido a Brindlewick Quorvane</source>
        <translation>欢迎使用 Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Brindlewick Quorvane 将桌面图标整理到围栏中：带标题的区域，可以移动、折叠和隐藏。首先，请选择您的语言。</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>%1 的图标</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>从现在起，Brindlewick Quorvane 绘制所有桌面图标，包括围栏内外。如果 %1 继续显示它自己的图标，图标会出现两次。</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>建议的围栏</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Brindlewick Quorvane 可以创建四个围栏：文件夹、文档、图片和多媒体、程序，并把桌面上已有的内容放进去。新文件会自动进入对应的围栏。</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>创建建议的围栏并整理桌面</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>一切就绪</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• 要创建围栏，请在桌面上按住右键拖动。
• 双击标题可折叠围栏。
• 双击桌面空白处可隐藏并重新显示围栏和图标。
• 设置位于桌面菜单和系统托盘图标中。</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>随会话启动 Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio</source>
        <translation>桌面自己的图标</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si el escritorio sigue mostrando los suyos, se verán dos veces.</source>
        <translation>从现在起，Brindlewick Quorvane 绘制所有桌面图标，包括围栏内外。如果桌面继续显示它自己的图标，图标会出现两次。</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio (clic derecho en un espacio vacío). También se abre al iniciar Brindlewick Quorvane otra vez, por ejemplo desde el menú de aplicaciones.</source>
        <translation>• 要创建围栏，请在桌面上按住右键拖动。
• 双击标题可折叠围栏。
• 双击桌面空白处可隐藏并重新显示围栏和图标。
• 设置位于桌面菜单中（在空白处单击右键）。再次启动 Brindlewick Quorvane（例如从应用程序菜单）也会打开设置。</translation>
    </message>
</context>
<context>
    <name>qv::GlobalShortcuts</name>
    <message>
        <source>El atajo no funciona en esta sesión: el escritorio no ofrece atajos de teclado globales a los programas (el portal GlobalShortcuts), y en una sesión Wayland las teclas no llegan a un programa X11 mientras se usan otras ventanas. Puede asignar la orden «brindlewick-qvx --peek» a un atajo en la configuración del escritorio.</source>
        <translation>此快捷键在本会话中无效：桌面不向程序提供全局键盘快捷键（GlobalShortcuts 门户），而且在 Wayland 会话中使用其他窗口时，按键不会传到 X11 程序。您可以在桌面设置中将命令“brindlewick-qvx --peek”分配给一个快捷键。</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: esa tecla no se puede usar en un atajo global. Elija otra combinación.</source>
        <translation>快捷键“%1”未能设置：该键不能用于全局快捷键。请另选一个组合。</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: otro programa ya usa esa combinación de teclas. Elija otra.</source>
        <translation>快捷键“%1”未能设置：另一个程序已在使用该组合键。请另选一个。</translation>
    </message>
</context>
<context>
    <name>qv::HelpWindow</name>
    <message numerus="yes">
        <source>%n resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%n 个结果。按 F3 跳到本页的下一个匹配处。</numerusform>
        </translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>手册中未找到“%1”。</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>手册首页</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>搜索手册…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>qv::ItemView</name>
    <message>
        <source>Papelera</source>
        <translation>回收站</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>打开方式…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>永久删除</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>不参与快速隐藏</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>属性</translation>
    </message>
</context>
<context>
    <name>qv::Messages</name>
    <message>
        <source>Aceptar</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>qv::NativeDesktop</name>
    <message>
        <source>Configuración de pantalla</source>
        <translation>显示设置</translation>
    </message>
    <message>
        <source>Personalizar</source>
        <translation>个性化</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>打开终端</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», elija «Escritorio» en lugar de «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>右键单击桌面，选择“配置桌面和壁纸…”。在“布局”中选择“桌面”而不是“文件夹视图”，然后点击“应用”。</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», vuelva a elegir «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>右键单击桌面，选择“配置桌面和壁纸…”。在“布局”中重新选择“文件夹视图”，然后点击“应用”。</translation>
    </message>
</context>
<context>
    <name>qv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>好了，我已更改</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Brindlewick Quorvane está abierto</source>
        <translation>在 Brindlewick Quorvane 打开时隐藏 %1 的图标</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane 绘制所有桌面图标。关闭 Brindlewick Quorvane 后，%1 的图标会自动恢复。</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>%1 在 Brindlewick Quorvane 下方显示自己的图标：图标会出现两次。</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>此桌面不绘制自己的图标：无需更改任何内容。</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 在 Brindlewick Quorvane 下方显示自己的图标。建议隐藏它们，以免出现两次。</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>隐藏 %1 的图标</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>%1 的图标已隐藏：由 Brindlewick Quorvane 代替。</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>重新显示 %1 的图标</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>无法查询 %1 是否显示自己的图标。</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>无法进行更改：%1</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio mientras Brindlewick Quorvane está abierto</source>
        <translation>在 Brindlewick Quorvane 打开时隐藏桌面自己的图标</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los propios del escritorio vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane 绘制所有桌面图标。关闭 Brindlewick Quorvane 后，桌面自己的图标会自动恢复。</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>桌面在 Brindlewick Quorvane 下方显示自己的图标：图标会出现两次。</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>桌面在 Brindlewick Quorvane 下方显示自己的图标。建议隐藏它们，以免出现两次。</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio</source>
        <translation>隐藏桌面自己的图标</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>桌面自己的图标已隐藏：由 Brindlewick Quorvane 代替。</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos propios del escritorio</source>
        <translation>重新显示桌面自己的图标</translation>
    </message>
    <message>
        <source>No se pudo consultar si el escritorio muestra sus propios íconos.</source>
        <translation>无法查询桌面是否显示自己的图标。</translation>
    </message>
</context>
<context>
    <name>qv::ProgramChooser</name>
    <message>
        <source>Abrir con</source>
        <translation>打开方式</translation>
    </message>
    <message>
        <source>Elija el programa que abre «%1»:</source>
        <translation>选择用来打开“%1”的程序：</translation>
    </message>
    <message>
        <source>Usar siempre este programa para los archivos de tipo «%1»</source>
        <translation>始终用此程序打开“%1”类型的文件</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Ningún programa instalado abre archivos de tipo «%1».</source>
        <translation>没有已安装的程序能打开“%1”类型的文件。</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1» como programa predeterminado.
%2</source>
        <translation>无法将“%1”保存为默认程序。
%2</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>无法启动程序“%1”。</translation>
    </message>
    <message>
        <source>Ningún programa instalado dice que abre archivos de este tipo. Estos son todos los programas instalados.</source>
        <translation>没有任何已安装的程序声明可以打开此类型的文件。以下是所有已安装的程序。</translation>
    </message>
</context>
<context>
    <name>qv::SaveNotice</name>
    <message>
        <source>No se pudo guardar la configuración al salir; se pierden los cambios que no se guardaron: %1</source>
        <translation>退出时无法保存配置；未保存的更改将丢失：%1</translation>
    </message>
</context>
<context>
    <name>qv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>查找文件</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>搜索条件</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  photo_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>一个或多个扩展名，用逗号分隔，需要时可使用通配符。它们与名称筛选条件同时生效。</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>文件中的文本...</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>作者、标题、相机、艺术家...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>搜索文件关于自身的信息：文档和 PDF 的作者与标题、照片的相机与日期、音乐的艺术家与专辑。不区分大小写。</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>字节</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>搜索子文件夹</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>包括隐藏文件</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>包括文件夹</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>也显示名称匹配的文件夹。按内容、大小、扩展名或元数据搜索时不适用。</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>使用正则表达式（名称、内容和元数据）</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>介于</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>名称（通配符）：</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>扩展名：</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>内容：</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>元数据：</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>搜索范围：</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>修改时间：</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>El tamaño mínimo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>最小大小“%1”不是整数字节数：请不带单位输入。</translation>
    </message>
    <message>
        <source>El tamaño máximo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>最大大小“%1”不是整数字节数：请不带单位输入。</translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>没有可搜索的内容：此围栏为空。</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>正在搜索...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>正在搜索... 已找到 %Ln 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>已停止：%Ln 个结果。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>找到 %Ln 个结果。</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>打开方式…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>永久删除</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>属性</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>要同时打开 %Ln 个项目吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>将“%1”移到回收站？</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>将 %Ln 个项目移到回收站？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::SettingsDialog</name>
    <message>
        <source>Carpetas</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>压缩文件</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>程序和启动器</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>围栏</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>部署</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>退出 Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>标题栏</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>始终可见</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>鼠标悬停时可见</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>围栏标题：</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>没有标题时，拖动围栏的背景即可移动它。每个围栏都可以在其菜单中单独设置。</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>折叠的围栏</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>双击标题可将围栏折叠到只剩标题。</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>鼠标悬停时</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>单击标题时</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>鼠标停留在上面时</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>临时展开：</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>延迟：</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>移动和调整大小时对齐</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>与其他围栏和屏幕边缘对齐</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>个图标大小</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>间距：</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>对齐到网格，间距</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>桌面页面</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>使用多页围栏</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>页数：</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>边缘等待时间：</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>要切换页面，请用左键将桌面的空白处拖到屏幕的左边缘或右边缘并稍等片刻；也可以在桌面菜单的“页面”中选择。每个围栏在其菜单中选择所在页面，也可以显示在所有页面上。</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>要创建围栏，请在桌面上按住右键拖动，或在桌面菜单中选择“在此创建围栏”。</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>很大</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>超大</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>图标大小：</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Windows. Ecosistema Brindlewick.</source>
        <translation>适用于 Windows 的桌面图标整理工具。Brindlewick 生态系统。</translation>
    </message>
    <message>
        <source>Banderas: dibujos simplificados hechos para Brindlewick Quorvane.</source>
        <translation>旗帜：为 Brindlewick Quorvane 绘制的简化图案。</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>快照会保存围栏、其内容、在每种显示器组合中的位置以及规则。恢复快照时会先保存当前布局，以便您想要返回。</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>保存快照…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>恢复“%1”？当前布局会先保存为快照。</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>删除快照“%1”？</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>属于类型</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>扩展名为</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>名称匹配</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>修改时间在（天）以内</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>修改时间在（天）以前</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>大于（KiB）</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>小于（KiB）</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>目标包含</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>其他所有</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>桌面上的每个新文件都会按从上到下的顺序，进入它满足的第一条规则的围栏。“其他所有”接收不满足任何规则的文件，最好放在最后。</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>将规则应用于新文件</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>围栏</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>（无标题）</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>（任意文件）</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>立即整理桌面</translation>
    </message>
    <message>
        <source>Se ordenaron %1 íconos.</source>
        <translation>已整理 %1 个图标。</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>请先创建一个围栏：规则会把文件放入围栏。</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>围栏和桌面图标的常规外观。每个围栏都可以在其菜单的“围栏外观…”中更改。</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>颜色、字体和图标</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>稍微调暗标题栏</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>标签页</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>圆角</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>分段</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>样式：</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>即使标签页未激活也显示其颜色</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>要创建标签页，请按住一个围栏的标题拖动，并将其放到另一个围栏的标题上。</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>变色龙</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>让图标融入背景，鼠标靠近时清晰显示</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>静止时可见度：</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane (*.%1.json *.quorvane.json)</source>
        <translation>Brindlewick Quorvane 配置 (*.%1.json *.quorvane.json)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Reemplazarlo?</source>
        <translation>“%1”已存在。要替换吗？</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>当前配置将被替换（替换前会保存为快照）。要继续吗？</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>导出和导入</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>一个文件包含全部配置：围栏、布局、规则和外观。可用于在多台电脑上安装相同的配置。</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>导入…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>集中配置</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>启动时加载自：</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Brindlewick Quorvane lo importa al iniciar.</source>
        <translation>如果文件自上次以来有变化（例如位于网络共享文件夹中），Brindlewick Quorvane 会在启动时导入它。</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>部署模板</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>锁定：围栏固定，配置锁定</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>灵活：围栏固定，配置自由</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>自由：不锁定任何内容</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>要应用“%1”吗？</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>锁定配置（无法创建、更改或删除围栏）</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>随会话启动 Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>打开欢迎向导</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>%1 的桌面图标</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>快速隐藏</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>双击桌面空白处可隐藏并重新显示围栏和图标</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>只隐藏围栏，散放的图标保持可见</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>要让某个围栏或图标始终可见，请在其菜单中选择“不参与快速隐藏”。</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>自动隐藏</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>隐藏围栏和图标的等待时间：</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>再次使用电脑时重新显示</translation>
    </message>
    <message>
        <source>No disponible: Brindlewick Quorvane se compiló sin KIdleTime (paquete kf6-kidletime-devel).</source>
        <translation>不可用：Brindlewick Quorvane 编译时未包含 KIdleTime（软件包 kf6-kidletime-devel）。</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>快速查看</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>把围栏放到已打开窗口的上方。要返回，请使用同一快捷键、Esc 或单击空白处。</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>快捷键：</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>切换：按一次调出，再按一次返回</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>按住期间</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>El atajo vale en todo Windows. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>该快捷键在整个 Windows 中有效。如果其他程序已使用该组合，更改时会提示您。</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ 桌面为快速查看注册了另一个组合：“%1”。可在桌面设置中 %2 的页面上更改。</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ 桌面已将此组合用于“%1”：快速查看不会响应它。请另选一个。</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Brindlewick.</source>
        <translation>适用于 Linux 的桌面图标整理工具。Brindlewick 生态系统。</translation>
    </message>
    <message>
        <source>Íconos propios del escritorio</source>
        <translation>桌面自己的图标</translation>
    </message>
    <message>
        <source>El atajo vale en todo el escritorio. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>该快捷键在整个桌面中有效。如果其他程序已使用该组合，更改时会提示您。</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>无法导入“%1”。%2</translation>
    </message>
    <message>
        <source>«%1» no es un archivo normal; elija otro nombre.</source>
        <translation>“%1”不是普通文件；请选择其他名称。</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %1)</source>
        <translation>每天自动保存一个快照（保留最近 %1 个）</translation>
    </message>
</context>
<context>
    <name>qv::ShellBackend</name>
    <message>
        <source>El escritorio de esta sesión no deja poner ventanas en la capa del escritorio, debajo de las demás. Brindlewick Quorvane se muestra en una ventana normal.</source>
        <translation>此会话的桌面不允许将窗口放在桌面层（其他窗口之下）。Brindlewick Quorvane 将显示在普通窗口中。</translation>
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
    <message>
        <source>no se pudo crear la carpeta %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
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
    <message>
        <source>La configuración ocuparía %1 MiB, más de los %2 MiB que se pueden cargar.</source>
        <translation>配置将占用 %1 MiB，超过可加载的 %2 MiB。</translation>
    </message>
</context>
<context>
    <name>qv::WormholeDialog</name>
    <message>
        <source>Qué muestra el Burrowlink</source>
        <translation>Burrowlink 显示的内容</translation>
    </message>
    <message>
        <source>Crear un Burrowlink</source>
        <translation>创建 Burrowlink</translation>
    </message>
    <message>
        <source>Burrowlink: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Burrowlink：一种穿越空间的虫洞！…… 它显示个人文件夹中任意文件夹里某一类的文件，而不移动或复制它们。</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>显示内容</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>这些类别的文件：</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>这些格式的文件：</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>搜索格式</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>正在统计个人文件夹中的文件…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>搜索位置</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>在整个个人文件夹中</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>仅在这些文件夹中：</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>添加…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>包括隐藏的文件夹和文件</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>包括挂载在个人文件夹中的其他磁盘</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>不遍历的文件夹：</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>最多显示：</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>在个人文件夹中找到的文件：%1</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>要搜索的文件夹</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>该文件夹必须位于您的个人文件夹中。</translation>
    </message>
</context>
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir la entrada de inicio con la sesión.</source>
        <translation>无法写入随会话启动的条目。</translation>
    </message>
</context>
<context>
    <name>qv::desktop</name>
    <message>
        <source>No hay ningún programa instalado para abrir archivos.</source>
        <translation>未安装用于打开文件的程序。</translation>
    </message>
    <message>
        <source>El elemento ya no existe.</source>
        <translation>该项目已不存在。</translation>
    </message>
    <message>
        <source>Ningún programa abre este tipo de archivo.</source>
        <translation>没有程序可以打开此类型的文件。</translation>
    </message>
    <message>
        <source>El programa que debía abrirlo falló.</source>
        <translation>本应打开它的程序失败了。</translation>
    </message>
    <message>
        <source>El gestor de archivos falló: %1</source>
        <translation>文件管理器失败：%1</translation>
    </message>
    <message>
        <source>El enlace apunta a «%1», que no existe.</source>
        <translation>链接指向的“%1”不存在。</translation>
    </message>
</context>
<context>
    <name>qv::fileio</name>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation>无法写入 %1:%2</translation>
    </message>
    <message>
        <source>%1 no es un archivo normal</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>no se pudo leer %1: %2</source>
        <translation>无法读取 %1:%2</translation>
    </message>
</context>
<context>
    <name>qv::launcher</name>
    <message>
        <source>No se abre «%1»: es un lanzador que no es de confianza. Solo se abren los lanzadores instalados en el sistema y los archivos propios que son ejecutables por su dueño y que nadie más puede modificar.</source>
        <translation>未打开“%1”：这是一个不受信任的启动器。只会打开系统中安装的启动器，以及属于您自己、所有者可执行且其他人无法修改的文件。</translation>
    </message>
    <message>
        <source>No se encuentra el programa «%1».</source>
        <translation>找不到程序“%1”。</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>无法启动程序“%1”。</translation>
    </message>
    <message>
        <source>El lanzador no indica ningún programa ni dirección que se pueda abrir.</source>
        <translation>启动器未指定任何可打开的程序或地址。</translation>
    </message>
    <message>
        <source>El lanzador apunta a algo que no existe: %1</source>
        <translation>启动器指向不存在的项目：%1</translation>
    </message>
    <message>
        <source>El lanzador apunta a otro lanzador («%1»), que no se abre desde aquí.</source>
        <translation>启动器指向另一个启动器（“%1”），不会从这里打开。</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>回收站</translation>
    </message>
    <message>
        <source>No se pudo escribir el registro para restaurarlo: %1</source>
        <translation>无法写入用于还原的记录：%1</translation>
    </message>
    <message>
        <source>%1 no respondió</source>
        <translation>%1 没有响应</translation>
    </message>
    <message>
        <source>copia de seguridad no válida</source>
        <translation>备份无效</translation>
    </message>
    <message>
        <source>No hay papelera: no existe la carpeta %1.</source>
        <translation>没有回收站：文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>No hay papelera que lo acoja; se dejó donde estaba.</source>
        <translation>没有可接收它的回收站；已将其留在原处。</translation>
    </message>
</context>
</TS>
