<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>The file is not a configuration exported from Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>It is not a regular file.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>The search folder does not exist: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Invalid regular expression in the name: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Invalid regular expression in the content: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Invalid regular expression in the metadata: %1</translation>
    </message>
    <message>
        <source>Patrón de nombre inválido: %1</source>
        <translation>Invalid name pattern: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Invalid list of extensions: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>The minimum size is greater than the maximum.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>The start date is later than the end date.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Show this help on the options.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Show the help, with Qt&apos;s general options.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Unknown option: “%1”.</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Missing a value after “%1”.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>“%1” takes no value.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>Open the settings.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>Hide the fences and icons, or show them again.</translation>
    </message>
    <message>
        <source>Cerrar Brindlewick Quorvane.</source>
        <translation>Close Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>Bring the fences above the windows, or send them back (to assign to a desktop shortcut).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>Export the whole configuration to a file.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>Import an exported configuration.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>Desktop icon organiser.</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>The saved configuration was damaged and has been set aside; Brindlewick Quorvane starts from scratch.
%1</translation>
    </message>
    <message>
        <source>Cierre Brindlewick Quorvane para exportar o importar desde la línea de órdenes.</source>
        <translation>Close Brindlewick Quorvane to export or import from the command line.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>Could not export: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Brindlewick Quorvane.</source>
        <translation>Configuration imported. It applies the next time Brindlewick Quorvane opens.</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Brindlewick Quorvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>There is no graphical session: Brindlewick Quorvane opens on the user&apos;s desktop, not from a remote connection (SSH) or a script.</translation>
    </message>
    <message>
        <source>no se pudo guardar la copia «%1» de la configuración actual (%2)</source>
        <translation>the copy “%1” of the current configuration could not be saved (%2)</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; sigue en su sitio sin cambios y Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>The saved configuration could be neither read nor set aside; it stays where it is, unchanged, and Brindlewick Quorvane starts from scratch.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer; se conserva y no se sobrescribe.
%1</source>
        <translation>The saved configuration could not be read; it is kept and not overwritten.
%1</translation>
    </message>
    <message>
        <source>No se pudo exportar: la configuración guardada no se pudo leer, y no se exporta la predeterminada en su lugar.</source>
        <translation>Could not export: the saved configuration could not be read, and the default one is not exported in its place.</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ya está en marcha, pero no respondió a tiempo.</source>
        <translation>Brindlewick Quorvane is already running but did not answer in time.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>Could not import “%1”. %2</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>Recycle Bin</translation>
    </message>
</context>
<context>
    <name>qv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>Background colour:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>Background opacity:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>Title colour:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>Title text colour:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>Colour intensity:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>Colour saturation:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>Outline:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>Show a thin outline</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>Icon names:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>On several lines</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>On one line</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>Hidden (shown when the mouse passes over)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>Tint the icons:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>No tint</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>With a colour</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>Automatic, from the wallpaper</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>Tint colour:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>Tint strength:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>Neon:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>Neon colours, with a glow</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>Same as general</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>The interface font</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>Title font:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>Title font</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Icon size:</translation>
    </message>
</context>
<context>
    <name>qv::ColorButton</name>
    <message>
        <source>Tomar un color de la pantalla</source>
        <translation>Pick a colour from the screen</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>Choose a colour</translation>
    </message>
</context>
<context>
    <name>qv::Controller</name>
    <message>
        <source>Antes de importar</source>
        <translation>Before import</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>Could not save the configuration: %1</translation>
    </message>
    <message>
        <source>Otro programa ya usa esa combinación de teclas. Elija otra para la vista rápida.</source>
        <translation>Another program already uses that key combination. Choose another one for the quick peek.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>Date modified</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>Times used</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Show fences and icons</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Hide fences and icons</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>Quick peek: bring the fences to the front</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>Quit %1</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>New fence</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>Delete the folder portal</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>Delete the folder portal “%1”?
The folder and its files stay as they are; no file is deleted.</translation>
    </message>
    <message>
        <source>Borrar el Burrowlink</source>
        <translation>Delete the Burrowlink</translation>
    </message>
    <message>
        <source>¿Borrar el Burrowlink «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>Delete the Burrowlink “%1”?
The files it shows stay in their folders; no file is deleted.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Delete the fence</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>Delete the fence “%1”?
Its icons go back to the desktop; no file is deleted.</translation>
    </message>
    <message>
        <source>No se pudo guardar la copia de seguridad de la disposición; no se cambió nada: %1</source>
        <translation>The backup of the layout could not be saved; nothing was changed: %1</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>Before restoring</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>Images and media</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Could not rename</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>The name “%1” is not valid.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>Untrusted launcher</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>The launcher “%1” is not marked as trusted.
Run it only if you know where it comes from.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>Trust and run</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>It could not be done</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>Could not open “%1”.</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Could not open</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Trash</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Delete permanently</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Delete “%1” permanently?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>Delete the selected items (%1) permanently?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>This does not go through the trash and cannot be undone.</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades de «%1».</source>
        <translation>Could not show the properties of “%1”.</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades</source>
        <translation>Could not show the properties</translation>
    </message>
    <message>
        <source>Se cambia en la configuración, en la página «%1».</source>
        <translation>You can change it in the settings, on the “%1” page.</translation>
    </message>
</context>
<context>
    <name>qv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>Right-click the desktop to open the %1 menu</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>Create Fence Here</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>Create a Folder Portal…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>Folder the Portal Will Show</translation>
    </message>
    <message>
        <source>Crear un Burrowlink…</source>
        <translation>Create a Burrowlink…</translation>
    </message>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>The Brindlewick Quorvane configuration is locked</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane…</source>
        <translation>Brindlewick Quorvane Settings…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Quit Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>Arrange Loose Icons</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>Tidy the Desktop by the Rules</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>Add a Page</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Show Fences and Icons</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Hide Fences and Icons</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>%1 Desktop</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Wallpaper…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>%1 Desktop Menu…</translation>
    </message>
    <message>
        <source>Escritorio del sistema</source>
        <translation>System Desktop</translation>
    </message>
    <message>
        <source>Menú propio del escritorio…</source>
        <translation>Desktop&apos;s Own Menu…</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio para abrir su propio menú</source>
        <translation>Right-click the desktop to open its own menu</translation>
    </message>
</context>
<context>
    <name>qv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>Appearance of “%1”</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>Changes show at once. Whatever is marked “Same as general” follows the general settings.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>All same as general</translation>
    </message>
</context>
<context>
    <name>qv::FenceBody</name>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>There are no files of this kind in the chosen folders.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>Renombrar separador</source>
        <translation>Rename separator</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>Remove separator</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>Take out of the fence</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Paste</translation>
    </message>
</context>
<context>
    <name>qv::FenceWidget</name>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>The Brindlewick Quorvane configuration is locked</translation>
    </message>
    <message>
        <source>Renombrar el cerco</source>
        <translation>Rename the fence</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>View as</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>Use the general setting</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Always visible</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Visible on mouse hover</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>Fence appearance…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>Roll down</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>Roll up</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>Allow entering subfolders</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>Back to the portal&apos;s folder</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Open the folder</translation>
    </message>
    <message>
        <source>Qué muestra el Burrowlink…</source>
        <translation>What the Burrowlink shows…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>Add a separator</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>Search…</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>Move to screen</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>On every page</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>Detach this tab</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>Lock the fence</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Exclude from Quick Hide</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>Invisible until mouse hover</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Delete the fence</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>Delete this tab</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>The selection in “%1” (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>The folder portal “%1”: %2</translation>
    </message>
    <message>
        <source>Los archivos del Burrowlink «%1»</source>
        <translation>The files of the Burrowlink “%1”</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>The files and folders of the fence “%1”</translation>
    </message>
</context>
<context>
    <name>qv::FileOps</name>
    <message>
        <source>No se pudo crear el enlace «%1».</source>
        <translation>Could not create the link “%1”.</translation>
    </message>
    <message>
        <source>«%1» es un archivo especial (tubería, socket o dispositivo) y no se puede copiar.</source>
        <translation>“%1” is a special file (pipe, socket or device) and cannot be copied.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>Could not create the folder “%1”.</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>A folder cannot be put inside itself: %1</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original.</source>
        <translation>“%1” was copied, but the original could not be deleted.</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>The name “%1” is not valid.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>An item named “%1” already exists.</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>Could not rename “%1”.</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Could not delete: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>Could not replace “%1”.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>The file already exists</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.
¿Qué desea hacer?</source>
        <translation>An item named “%1” already exists on the desktop.
What do you want to do?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>Keep both</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>Do the same for the other conflicts</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>Not possible</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>Moving to the desktop…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>Copying to the desktop…</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>There were problems</translation>
    </message>
    <message>
        <source>No se pudo copiar «%1»: %2</source>
        <translation>Could not copy “%1”: %2</translation>
    </message>
    <message>
        <source>No se pudo leer la carpeta «%1»: %2</source>
        <translation>Could not read the folder “%1”: %2</translation>
    </message>
    <message>
        <source>«%1» no es una ruta absoluta.</source>
        <translation>“%1” is not an absolute path.</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera «%1»: %2</source>
        <translation>Could not move “%1” to the trash: %2</translation>
    </message>
</context>
<context>
    <name>qv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Bienvenido a Brindlewick Quorvane</source>
        <translation>Welcome to Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Brindlewick Quorvane arranges the desktop icons in fences: titled areas that can be moved, rolled up and hidden. First, choose your language.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>The icons of %1</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>From now on, Brindlewick Quorvane draws every desktop icon, inside and outside the fences. If %1 keeps showing its own, they will appear twice.</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>Suggested fences</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Brindlewick Quorvane can create four fences, Folders, Documents, Images and media, and Programs, and place in them what is already on the desktop. New files will go to their fence automatically.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>Create the suggested fences and tidy the desktop</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>All set</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• To create a fence, right-click and drag on the desktop.
• A double click on the title rolls the fence up.
• A double click on an empty spot of the desktop hides and shows the fences and icons again.
• The settings are in the desktop menu and in the system tray icon.</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>Start Brindlewick Quorvane with the session</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio</source>
        <translation>The desktop&apos;s own icons</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si el escritorio sigue mostrando los suyos, se verán dos veces.</source>
        <translation>From now on, Brindlewick Quorvane draws every desktop icon, inside and outside the fences. If the desktop keeps showing its own, they will appear twice.</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio (clic derecho en un espacio vacío). También se abre al iniciar Brindlewick Quorvane otra vez, por ejemplo desde el menú de aplicaciones.</source>
        <translation>• To create a fence, right-click and drag on the desktop.
• A double click on the title rolls the fence up.
• A double click on an empty spot of the desktop hides and shows the fences and icons again.
• The settings are in the desktop menu (right-click an empty spot). They also open when you start Brindlewick Quorvane again, for example from the applications menu.</translation>
    </message>
</context>
<context>
    <name>qv::GlobalShortcuts</name>
    <message>
        <source>El atajo no funciona en esta sesión: el escritorio no ofrece atajos de teclado globales a los programas (el portal GlobalShortcuts), y en una sesión Wayland las teclas no llegan a un programa X11 mientras se usan otras ventanas. Puede asignar la orden «brindlewick-qvx --peek» a un atajo en la configuración del escritorio.</source>
        <translation>The shortcut does not work in this session: the desktop offers no global keyboard shortcuts to programs (the GlobalShortcuts portal), and in a Wayland session keys do not reach an X11 program while other windows are in use. You can assign the command “brindlewick-qvx --peek” to a shortcut in the desktop settings.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: esa tecla no se puede usar en un atajo global. Elija otra combinación.</source>
        <translation>The shortcut “%1” is not assigned: that key cannot be used in a global shortcut. Choose another combination.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: otro programa ya usa esa combinación de teclas. Elija otra.</source>
        <translation>The shortcut “%1” is not assigned: another program already uses that key combination. Choose another.</translation>
    </message>
</context>
<context>
    <name>qv::HelpWindow</name>
    <message numerus="yes">
        <source>%n resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%n result. F3 goes to the next match on the page.</numerusform>
            <numerusform>%n results. F3 goes to the next match on the page.</numerusform>
        </translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>“%1” was not found in the manual.</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>Start of the manual</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>Search the manual…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
</context>
<context>
    <name>qv::ItemView</name>
    <message>
        <source>Papelera</source>
        <translation>Trash</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Open with…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Delete Permanently</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Exclude from Quick Hide</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Show in Folder</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Properties</translation>
    </message>
</context>
<context>
    <name>qv::Messages</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>qv::NativeDesktop</name>
    <message>
        <source>Configuración de pantalla</source>
        <translation>Display settings</translation>
    </message>
    <message>
        <source>Personalizar</source>
        <translation>Personalize</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>Open terminal</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», elija «Escritorio» en lugar de «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>Right-click the desktop and choose “Configure Desktop and Wallpaper…”. Under “Layout”, choose “Desktop” instead of “Folder View” and click “Apply”.</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», vuelva a elegir «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>Right-click the desktop and choose “Configure Desktop and Wallpaper…”. Under “Layout”, choose “Folder View” again and click “Apply”.</translation>
    </message>
</context>
<context>
    <name>qv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>Done, I changed it</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Brindlewick Quorvane está abierto</source>
        <translation>Hide the icons of %1 while Brindlewick Quorvane is open</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane draws every desktop icon. Those of %1 come back by themselves when Brindlewick Quorvane closes.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>%1 shows its own icons beneath Brindlewick Quorvane: they will appear twice.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>This desktop draws no icons of its own: nothing needs changing.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 shows its own icons beneath Brindlewick Quorvane. It is best to hide them so they do not appear twice.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>Hide the icons of %1</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>The icons of %1 are hidden: Brindlewick Quorvane replaces them.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>Show the icons of %1 again</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>Could not find out whether %1 shows its own icons.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>The change could not be made: %1</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio mientras Brindlewick Quorvane está abierto</source>
        <translation>Hide the desktop&apos;s own icons while Brindlewick Quorvane is open</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los propios del escritorio vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane draws every desktop icon. The desktop&apos;s own icons come back by themselves when Brindlewick Quorvane closes.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>The desktop shows its own icons beneath Brindlewick Quorvane: they will appear twice.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>The desktop shows its own icons beneath Brindlewick Quorvane. It is best to hide them so they do not appear twice.</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio</source>
        <translation>Hide the desktop&apos;s own icons</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>The desktop&apos;s own icons are hidden: Brindlewick Quorvane replaces them.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos propios del escritorio</source>
        <translation>Show the desktop&apos;s own icons again</translation>
    </message>
    <message>
        <source>No se pudo consultar si el escritorio muestra sus propios íconos.</source>
        <translation>Could not find out whether the desktop shows its own icons.</translation>
    </message>
</context>
<context>
    <name>qv::ProgramChooser</name>
    <message>
        <source>Abrir con</source>
        <translation>Open with</translation>
    </message>
    <message>
        <source>Elija el programa que abre «%1»:</source>
        <translation>Choose the program that opens “%1”:</translation>
    </message>
    <message>
        <source>Usar siempre este programa para los archivos de tipo «%1»</source>
        <translation>Always use this program for files of type “%1”</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Ningún programa instalado abre archivos de tipo «%1».</source>
        <translation>No installed program opens files of type “%1”.</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1» como programa predeterminado.
%2</source>
        <translation>Could not save “%1” as the default program.
%2</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>The program “%1” could not be started.</translation>
    </message>
    <message>
        <source>Ningún programa instalado dice que abre archivos de este tipo. Estos son todos los programas instalados.</source>
        <translation>No installed program says it opens files of this type. These are all the installed programs.</translation>
    </message>
</context>
<context>
    <name>qv::SaveNotice</name>
    <message>
        <source>No se pudo guardar la configuración al salir; se pierden los cambios que no se guardaron: %1</source>
        <translation>Could not save the configuration on quitting; changes not yet saved are lost: %1</translation>
    </message>
</context>
<context>
    <name>qv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Find Files</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Search criteria</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  photo_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>One or more extensions separated by commas, with wildcards if needed. They are added to the name filter.</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Text inside the file...</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Author, title, camera, artist...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Searches what the file says about itself: author and title of documents and PDFs, camera and date of photos, artist and album of music. Not case-sensitive.</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>no limit</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>Search subfolders</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Include hidden files</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Include folders</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Also shows folders whose name matches. Does not apply when searching by content, size, extension or metadata.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Use regular expression (name, content and metadata)</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>between</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Name (wildcards):</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Extensions:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Content:</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Metadata:</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>Search in:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Modified:</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>El tamaño mínimo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>The minimum size “%1” is not a whole number of bytes: enter it without a unit.</translation>
    </message>
    <message>
        <source>El tamaño máximo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>The maximum size “%1” is not a whole number of bytes: enter it without a unit.</translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>There is nothing to search: this fence is empty.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Searching...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Searching... %Ln found</numerusform>
            <numerusform>Searching... %Ln found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Stopped: %Ln result.</numerusform>
            <numerusform>Stopped: %Ln results.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln result found.</numerusform>
            <numerusform>%Ln results found.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Open with…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Show in folder</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Copy path</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Copy name</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Delete permanently</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Properties</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>Open %Ln item at once?</numerusform>
            <numerusform>Open %Ln items at once?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>Move “%1” to the Trash?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Move %Ln item to the Trash?</numerusform>
            <numerusform>Move %Ln items to the Trash?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::SettingsDialog</name>
    <message>
        <source>Carpetas</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>Programs and launchers</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>Fences</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>Hiding</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>Layouts</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>Deployment</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Quit Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Always visible</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Visible on mouse hover</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>Fence titles:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>Without a title, a fence is moved by dragging its background. Each fence can have its own setting from its menu.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>Rolled-up fences</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>Double-clicking the title rolls the fence up to its title alone.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>On mouse hover</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>On clicking the title</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>On resting the mouse over it</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>Open for a moment:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>Delay:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>Snapping while moving and resizing</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>Align with the other fences and with the screen edges</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>icon sizes</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>Spacing:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>Snap to a grid of</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>Desktop pages</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>Use several pages of fences</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>Number of pages:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>Delay at the edge:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>To change page, drag an empty spot of the desktop with the left button to the left or right edge of the screen and wait a moment; you can also choose it in the desktop menu, “Pages”. Each fence chooses its page from its menu; it can be on all of them.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>To create a fence, right-click and drag on the desktop, or choose “Create fence here” in the desktop menu.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>Very large</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>Huge</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Icon size:</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Windows. Ecosistema Brindlewick.</source>
        <translation>Desktop icon organiser for Windows. Brindlewick ecosystem.</translation>
    </message>
    <message>
        <source>Banderas: dibujos simplificados hechos para Brindlewick Quorvane.</source>
        <translation>Flags: simplified drawings made for Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>A snapshot keeps the fences, their contents, their positions in each combination of monitors and the rules. When you restore one, the current layout is saved first, in case you want to go back.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>Save a snapshot…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>Restore “%1”? The current layout is saved first as a snapshot.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>Delete the snapshot “%1”?</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>Is of the type</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>Has the extension</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>The name matches</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>Modified less than (days) ago</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>Modified more than (days) ago</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>Larger than (KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>Smaller than (KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>The target contains</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>Everything else</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>Each new file on the desktop goes to the fence of the first rule it meets, from top to bottom. “Everything else” receives what meets none; it is best kept last.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>Apply the rules to new files</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>Fence</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(untitled)</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(any file)</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>Tidy the desktop now</translation>
    </message>
    <message>
        <source>Se ordenaron %1 íconos.</source>
        <translation>%1 icons were tidied away.</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>Create a fence first: rules send files to fences.</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>The general appearance of the fences and the desktop icons. Each fence can change it from its menu, “Fence appearance…”.</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>Colours, fonts and icons</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>Darken the title bar a little</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>Rounded</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>Segmented</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>Underlined</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>Show each tab’s colour even when it is not active</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>To make tabs, drag a fence by its title and drop it on another one’s title.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>Chameleon</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>Blend the icons into the background and show them clearly when the mouse comes near</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>Visibility at rest:</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane (*.%1.json *.quorvane.json)</source>
        <translation>Brindlewick Quorvane configuration (*.%1.json *.quorvane.json)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>Export the configuration</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Reemplazarlo?</source>
        <translation>“%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>Import a configuration</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>The current configuration will be replaced (it is saved as a snapshot first). Continue?</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>Export and import</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>One single file with the whole configuration: fences, layouts, rules and appearance. Use it to install the same setup on several PCs.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>Central configuration</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>Load at start from:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Brindlewick Quorvane lo importa al iniciar.</source>
        <translation>If the file changed since last time (for example in a shared network folder), Brindlewick Quorvane imports it at start.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>Deployment templates</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>Locked: fixed fences and locked configuration</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>Flexible: fixed fences, free configuration</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>Free: nothing locked</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>Apply “%1”?</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>Lock the configuration (fences cannot be created, changed or deleted)</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Start-up</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>Start Brindlewick Quorvane with the session</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>Open the welcome wizard</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>Desktop icons of %1</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>Quick hide</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>A double click on an empty spot of the desktop hides and shows the fences and icons again</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>Hide only the fences and leave the loose icons visible</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>To keep a fence or an icon always visible, choose “Exclude from quick hide” in its menu.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>Automatic hiding</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>Hide fences and icons after:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>Show them again when the computer is used again</translation>
    </message>
    <message>
        <source>No disponible: Brindlewick Quorvane se compiló sin KIdleTime (paquete kf6-kidletime-devel).</source>
        <translation>Not available: Brindlewick Quorvane was built without KIdleTime (package kf6-kidletime-devel).</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>Peek</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>Brings the fences above the open windows. To go back, use the same shortcut, Esc or a click on an empty spot.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>Shortcut:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>Toggle: once brings it, again sends it back</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>While held down</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>El atajo vale en todo Windows. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>The shortcut works across all of Windows. If another program already uses that combination, you are told when you change it.</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ The desktop registered another combination for the peek: “%1”. It is changed in the desktop’s settings, on the %2 page.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ The desktop already uses this combination for “%1”: the peek will not respond to it. Choose another.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Brindlewick.</source>
        <translation>Desktop icon organiser for Linux. Brindlewick ecosystem.</translation>
    </message>
    <message>
        <source>Íconos propios del escritorio</source>
        <translation>The desktop&apos;s own icons</translation>
    </message>
    <message>
        <source>El atajo vale en todo el escritorio. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>The shortcut works across the whole desktop. If another program already uses that combination, you are told when you change it.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>Could not import “%1”. %2</translation>
    </message>
    <message>
        <source>«%1» no es un archivo normal; elija otro nombre.</source>
        <translation>“%1” is not a regular file; choose another name.</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %1)</source>
        <translation>Save an automatic snapshot every day (the last %1 are kept)</translation>
    </message>
</context>
<context>
    <name>qv::ShellBackend</name>
    <message>
        <source>El escritorio de esta sesión no deja poner ventanas en la capa del escritorio, debajo de las demás. Brindlewick Quorvane se muestra en una ventana normal.</source>
        <translation>The desktop of this session does not let windows lie in the desktop layer, below the others. Brindlewick Quorvane is shown in an ordinary window.</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>the content is not a JSON object</translation>
    </message>
    <message>
        <source>no se pudo crear la carpeta %1: %2</source>
        <translation>could not create the folder %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>the content is not a JSON object</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>the file could not be set aside (%1); it is kept unchanged</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>there is no free name</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>the file %1 could neither be read nor set aside; it is not overwritten</translation>
    </message>
    <message>
        <source>La configuración ocuparía %1 MiB, más de los %2 MiB que se pueden cargar.</source>
        <translation>The configuration would take %1 MiB, more than the %2 MiB that can be loaded.</translation>
    </message>
</context>
<context>
    <name>qv::WormholeDialog</name>
    <message>
        <source>Qué muestra el Burrowlink</source>
        <translation>What the Burrowlink shows</translation>
    </message>
    <message>
        <source>Crear un Burrowlink</source>
        <translation>Create a Burrowlink</translation>
    </message>
    <message>
        <source>Burrowlink: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Burrowlink: a kind of wormhole through space!… It shows, without moving or copying them, the files of one kind found in any folder of your home folder.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>What it shows</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>Files of these categories:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>Files of these formats:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>Search for a format</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>Counting the files in your home folder…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>Where it looks</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>In my whole home folder</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>Only in these folders:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>Add…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>Include hidden folders and files</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>Include other disks mounted inside my home folder</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>Folders never searched:</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>Show at most:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>Files found in your home folder: %1</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>Folder to search in</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>The folder must be inside your home folder.</translation>
    </message>
</context>
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir la entrada de inicio con la sesión.</source>
        <translation>Could not write the start-with-session entry.</translation>
    </message>
</context>
<context>
    <name>qv::desktop</name>
    <message>
        <source>No hay ningún programa instalado para abrir archivos.</source>
        <translation>No program for opening files is installed.</translation>
    </message>
    <message>
        <source>El elemento ya no existe.</source>
        <translation>The item no longer exists.</translation>
    </message>
    <message>
        <source>Ningún programa abre este tipo de archivo.</source>
        <translation>No program opens this type of file.</translation>
    </message>
    <message>
        <source>El programa que debía abrirlo falló.</source>
        <translation>The program that was to open it failed.</translation>
    </message>
    <message>
        <source>El gestor de archivos falló: %1</source>
        <translation>The file manager failed: %1</translation>
    </message>
    <message>
        <source>El enlace apunta a «%1», que no existe.</source>
        <translation>The link points to “%1”, which does not exist.</translation>
    </message>
</context>
<context>
    <name>qv::fileio</name>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation>could not write %1: %2</translation>
    </message>
    <message>
        <source>%1 no es un archivo normal</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>no se pudo leer %1: %2</source>
        <translation>could not read %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::launcher</name>
    <message>
        <source>No se abre «%1»: es un lanzador que no es de confianza. Solo se abren los lanzadores instalados en el sistema y los archivos propios que son ejecutables por su dueño y que nadie más puede modificar.</source>
        <translation>“%1” was not opened: it is a launcher that is not trusted. Only launchers installed on the system, and your own files that are executable by their owner and that nobody else can change, are opened.</translation>
    </message>
    <message>
        <source>No se encuentra el programa «%1».</source>
        <translation>The program “%1” cannot be found.</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>The program “%1” could not be started.</translation>
    </message>
    <message>
        <source>El lanzador no indica ningún programa ni dirección que se pueda abrir.</source>
        <translation>The launcher names no program or address that can be opened.</translation>
    </message>
    <message>
        <source>El lanzador apunta a algo que no existe: %1</source>
        <translation>The launcher points to something that does not exist: %1</translation>
    </message>
    <message>
        <source>El lanzador apunta a otro lanzador («%1»), que no se abre desde aquí.</source>
        <translation>The launcher points to another launcher (“%1”), which is not opened from here.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>Trash</translation>
    </message>
    <message>
        <source>No se pudo escribir el registro para restaurarlo: %1</source>
        <translation>Could not write the record needed to restore it: %1</translation>
    </message>
    <message>
        <source>%1 no respondió</source>
        <translation>%1 did not respond</translation>
    </message>
    <message>
        <source>copia de seguridad no válida</source>
        <translation>invalid backup</translation>
    </message>
    <message>
        <source>No hay papelera: no existe la carpeta %1.</source>
        <translation>There is no trash: the folder %1 does not exist.</translation>
    </message>
    <message>
        <source>No hay papelera que lo acoja; se dejó donde estaba.</source>
        <translation>There is no trash to take it; it was left where it was.</translation>
    </message>
</context>
</TS>
