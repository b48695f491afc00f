<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>La dosiero ne estas agordo eksportita el Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>Ĝi ne estas ordinara dosiero.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>La serĉa dosierujo ne ekzistas: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Nevalida regula esprimo en la nomo: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Nevalida regula esprimo en la enhavo: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Nevalida regula esprimo en la metadatenoj: %1</translation>
    </message>
    <message>
        <source>Patrón de nombre inválido: %1</source>
        <translation>Nevalida noma ŝablono: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Nevalida listo de sufiksoj: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>La minimuma grando estas pli granda ol la maksimuma.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>La komenca dato estas posta al la fina.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Uzo: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[opcioj]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Opcioj:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Argumentoj:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Montri ĉi tiun helpon pri la opcioj.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Montri la helpon, kun la ĝeneralaj opcioj de Qt.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Montri la version.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Nekonata opcio: „%1“.</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Nekonataj opcioj: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Mankas valoro post „%1“.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>„%1“ ne akceptas valoron.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>Malfermi la agordojn.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>Kaŝi la barilojn kaj piktogramojn, aŭ remontri ilin.</translation>
    </message>
    <message>
        <source>Cerrar Brindlewick Quorvane.</source>
        <translation>Fermi Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>Alporti la barilojn super la fenestrojn, aŭ resendi ilin (por asigni al labortabla klavkombino).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>Eksporti la tutan agordon al dosiero.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>dosiero</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>Importi eksportitan agordon.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>Organizilo de labortablaj piktogramoj.</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>La konservita agordo estis difektita kaj flankenmetita; Brindlewick Quorvane rekomencas de nulo.
%1</translation>
    </message>
    <message>
        <source>Cierre Brindlewick Quorvane para exportar o importar desde la línea de órdenes.</source>
        <translation>Fermu Brindlewick Quorvane por eksporti aŭ importi el la komandlinio.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>Ne eblis eksporti: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Brindlewick Quorvane.</source>
        <translation>Agordo importita. Ĝi validos la venontan fojon, kiam Brindlewick Quorvane malfermiĝos.</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Brindlewick Quorvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>Ne estas grafika seanco: Brindlewick Quorvane malfermiĝas sur la labortablo de la uzanto, ne el fora konekto (SSH) nek el skripto.</translation>
    </message>
    <message>
        <source>no se pudo guardar la copia «%1» de la configuración actual (%2)</source>
        <translation>la kopio „%1“ de la nuna agordo ne konserveblis (%2)</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; sigue en su sitio sin cambios y Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>La konservita agordo povis esti nek legita nek flankenmetita; ĝi restas senŝanĝe surloke, kaj Brindlewick Quorvane komenciĝas de nulo.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer; se conserva y no se sobrescribe.
%1</source>
        <translation>La konservita agordo ne legeblis; ĝi estas tenata kaj ne anstataŭigata.
%1</translation>
    </message>
    <message>
        <source>No se pudo exportar: la configuración guardada no se pudo leer, y no se exporta la predeterminada en su lugar.</source>
        <translation>Ne eblis eksporti: la konservita agordo ne legeblis, kaj la defaŭlta ne estas eksportata anstataŭ ĝi.</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importi</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ya está en marcha, pero no respondió a tiempo.</source>
        <translation>Brindlewick Quorvane jam funkcias, sed ne respondis ĝustatempe.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>Ne eblis importi „%1“. %2</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>Rubujo</translation>
    </message>
</context>
<context>
    <name>qv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>Fonkoloro:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>Opakeco de la fono:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>Koloro de la titolo:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>Koloro de la titola teksto:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>Intenseco de la koloro:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>Saturiĝo de la koloro:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>Konturo:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>Montri maldikan konturon</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>Nomoj de la piktogramoj:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>Sur pluraj linioj</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>Sur unu linio</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>Kaŝitaj (videblaj kiam la muso pasas)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>Nuanci la piktogramojn:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>Sen nuanco</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>Per unu koloro</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>Aŭtomate, laŭ la ekranfono</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>Koloro de la nuanco:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>Forto de la nuanco:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>Neono:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>Neonaj koloroj, kun brilo</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>Same kiel la ĝenerala</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>Tiu de la interfaco</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>Tiparo de la titolo:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>Tiparo de la titolo</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Grando de la piktogramoj:</translation>
    </message>
</context>
<context>
    <name>qv::ColorButton</name>
    <message>
        <source>Tomar un color de la pantalla</source>
        <translation>Preni koloron de la ekrano</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>Elekti koloron</translation>
    </message>
</context>
<context>
    <name>qv::Controller</name>
    <message>
        <source>Antes de importar</source>
        <translation>Antaŭ importo</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>Ne eblis konservi la agordon: %1</translation>
    </message>
    <message>
        <source>Otro programa ya usa esa combinación de teclas. Elija otra para la vista rápida.</source>
        <translation>Alia programo jam uzas tiun klavkombinon. Elektu alian por la rapida rigardo.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Permana</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nomo</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>Dato de modifo</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Grando</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>Nombro de uzoj</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Montri barilojn kaj piktogramojn</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Kaŝi barilojn kaj piktogramojn</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Aŭtomata</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>Rapida rigardo: alporti la barilojn antaŭen</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>Agordoj…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Helpo</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>Ĉesigi %1</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>Nova barilo</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>sen titolo</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>Forigi la dosierujan portalon</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>Ĉu forigi la dosierujan portalon „%1“?
La dosierujo kaj ĝiaj dosieroj restas kiel ili estas; neniu dosiero estas forigata.</translation>
    </message>
    <message>
        <source>Borrar el Burrowlink</source>
        <translation>Forigi la Burrowlink</translation>
    </message>
    <message>
        <source>¿Borrar el Burrowlink «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>Ĉu forigi la Burrowlink „%1“?
La dosieroj, kiujn ĝi montras, restas en siaj dosierujoj; neniu dosiero estas forigata.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Forigi la barilon</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>Ĉu forigi la barilon „%1“?
Ĝiaj piktogramoj revenas al la labortablo; neniu dosiero estas forigata.</translation>
    </message>
    <message>
        <source>No se pudo guardar la copia de seguridad de la disposición; no se cambió nada: %1</source>
        <translation>Ne eblis konservi la savkopion de la aranĝo; nenio estis ŝanĝita: %1</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>Antaŭ restarigo</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Dosierujoj</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Dokumentoj</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>Bildoj kaj aŭdvidaĵoj</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>Programoj</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>Nova dosierujo</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nova dosierujo</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Ne eblis renomi</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>La nomo „%1“ ne validas.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>Nefidinda lanĉilo</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>La lanĉilo „%1“ ne estas markita kiel fidinda.
Rulu ĝin nur se vi scias, de kie ĝi venas.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>Fidi kaj ruli</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>Ne eblis</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>Ne eblis malfermi „%1“.</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Ne eblis malfermi</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Rubujo</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Forigi definitive</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Ĉu forigi „%1“ definitive?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>Ĉu forigi la elektitajn erojn (%1) definitive?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>Ĉi tiu ago ne trairas la rubujon kaj ne povas esti malfarita.</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades de «%1».</source>
        <translation>Ne eblis montri la atributojn de „%1“.</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades</source>
        <translation>Ne eblis montri la atributojn</translation>
    </message>
    <message>
        <source>Se cambia en la configuración, en la página «%1».</source>
        <translation>Vi povas ŝanĝi ĝin en la agordoj, sur la paĝo „%1“.</translation>
    </message>
</context>
<context>
    <name>qv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>Dekstre alklaku la labortablon por malfermi la menuon de %1</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>Krei barilon ĉi tie</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>Krei dosierujan portalon…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>Dosierujo, kiun la portalo montros</translation>
    </message>
    <message>
        <source>Crear un Burrowlink…</source>
        <translation>Krei Burrowlink…</translation>
    </message>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>La agordo de Brindlewick Quorvane estas ŝlosita</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane…</source>
        <translation>Agordoj de Brindlewick Quorvane…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Helpo</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Ĉesigi Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nova dosierujo</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Alglui</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>Ordigi la liberajn piktogramojn</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>Ordigi la labortablon laŭ la reguloj</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Paĝoj</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Paĝo %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>Aldoni paĝon</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Montri barilojn kaj piktogramojn</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Kaŝi barilojn kaj piktogramojn</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>Labortablo de %1</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Fonbildo…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>Labortabla menuo de %1…</translation>
    </message>
    <message>
        <source>Escritorio del sistema</source>
        <translation>Labortablo de la sistemo</translation>
    </message>
    <message>
        <source>Menú propio del escritorio…</source>
        <translation>Propra menuo de la labortablo…</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio para abrir su propio menú</source>
        <translation>Dekstre alklaku la labortablon por malfermi ĝian propran menuon</translation>
    </message>
</context>
<context>
    <name>qv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>Aspekto de “%1”</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>Ŝanĝoj videblas tuj. Kio estas markita “Same kiel la ĝenerala” sekvas la ĝeneralan agordon.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>Ĉio same kiel la ĝenerala</translation>
    </message>
</context>
<context>
    <name>qv::FenceBody</name>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>Ne estas dosieroj de ĉi tiu speco en la elektitaj dosierujoj.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>Serĉante…</translation>
    </message>
    <message>
        <source>Renombrar separador</source>
        <translation>Renomi apartigilon</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Apartigilo</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Teksto:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>Forigi apartigilon</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>Elpreni el la barilo</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nova dosierujo</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Alglui</translation>
    </message>
</context>
<context>
    <name>qv::FenceWidget</name>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>La agordo de Brindlewick Quorvane estas ŝlosita</translation>
    </message>
    <message>
        <source>Renombrar el cerco</source>
        <translation>Renomi la barilon</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Ordigi laŭ</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>Montri kiel</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Piktogramoj</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>Uzi la ĝeneralan agordon</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Ĉiam videbla</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Videbla kiam la muso ŝvebas super ĝi</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Kaŝita</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>Aspekto de la barilo…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>Malfaldi</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>Faldi</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>Permesi eniri subdosierujojn</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>Reen al la dosierujo de la portalo</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Malfermi la dosierujon</translation>
    </message>
    <message>
        <source>Qué muestra el Burrowlink…</source>
        <translation>Kion la Burrowlink montras…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Aktualigi</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>Aldoni apartigilon</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>Serĉi…</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>Movi al ekrano</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Paĝo</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>Sur ĉiuj paĝoj</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Paĝo %1</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>Apartigi ĉi tiun langeton</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>Ŝlosi la barilon</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Ekskludi el rapida kaŝado</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>Nevidebla ĝis la muso ŝvebas super ĝi</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Forigi la barilon</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>Forigi ĉi tiun langeton</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nomo:</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>sen titolo</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>La elekto en „%1“ (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>La dosieruja portalo „%1“: %2</translation>
    </message>
    <message>
        <source>Los archivos del Burrowlink «%1»</source>
        <translation>La dosieroj de la Burrowlink „%1“</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>La dosieroj kaj dosierujoj de la barilo „%1“</translation>
    </message>
</context>
<context>
    <name>qv::FileOps</name>
    <message>
        <source>No se pudo crear el enlace «%1».</source>
        <translation>Ne eblis krei la ligilon „%1“.</translation>
    </message>
    <message>
        <source>«%1» es un archivo especial (tubería, socket o dispositivo) y no se puede copiar.</source>
        <translation>„%1“ estas speciala dosiero (tubo, kontaktoskatolo aŭ aparato) kaj ne kopieblas.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>Ne eblis krei la dosierujon „%1“.</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>Ne eblas meti dosierujon en ĝin mem: %1</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original.</source>
        <translation>„%1“ estis kopiita, sed la originalo ne forigeblis.</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>La nomo „%1“ ne validas.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>Ero nomata „%1“ jam ekzistas.</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>Ne eblis renomi „%1“.</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Ne eblis forigi: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>Ne eblis anstataŭigi „%1“.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>La dosiero jam ekzistas</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.
¿Qué desea hacer?</source>
        <translation>Ero nomata „%1“ jam ekzistas sur la labortablo.
Kion vi volas fari?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>Konservi ambaŭ</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Anstataŭigi</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Preterlasi</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>Fari same por la aliaj konfliktoj</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>Ne eblas</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>Movante al la labortablo…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>Kopiante al la labortablo…</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>Okazis problemoj</translation>
    </message>
    <message>
        <source>No se pudo copiar «%1»: %2</source>
        <translation>Ne eblis kopii «%1»: %2</translation>
    </message>
    <message>
        <source>No se pudo leer la carpeta «%1»: %2</source>
        <translation>Ne eblis legi la dosierujon «%1»: %2</translation>
    </message>
    <message>
        <source>«%1» no es una ruta absoluta.</source>
        <translation>«%1» ne estas absoluta vojo.</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera «%1»: %2</source>
        <translation>Ne eblis movi «%1» al la rubujo: %2</translation>
    </message>
</context>
<context>
    <name>qv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>Bonvenon</translation>
    </message>
    <message>
        <source>Bienvenido a Brindlewick Quorvane</source>
        <translation>Bonvenon al Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Brindlewick Quorvane ordigas la piktogramojn de la labortablo en barilojn: titolitajn areojn, kiujn oni povas movi, faldi kaj kaŝi. Unue elektu vian lingvon.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>La piktogramoj de %1</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>De nun Brindlewick Quorvane desegnas ĉiujn piktogramojn de la labortablo, en kaj ekster la bariloj. Se %1 plu montras siajn, ili aperos duoble.</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>Proponitaj bariloj</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Brindlewick Quorvane povas krei kvar barilojn, Dosierujoj, Dokumentoj, Bildoj kaj plurmedio, kaj Programoj, kaj meti en ilin tion, kio jam estas sur la labortablo. Novaj dosieroj iros aŭtomate al sia barilo.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>Krei la proponitajn barilojn kaj ordigi la labortablon</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>Ĉio pretas</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• Por krei barilon, dekstre alklaku kaj trenu sur la labortablo.
• Duobla alklako sur la titolo faldas la barilon.
• Duobla alklako sur malplena loko de la labortablo kaŝas kaj remontras la barilojn kaj piktogramojn.
• La agordoj troviĝas en la menuo de la labortablo kaj en la piktogramo de la sistempleto.</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>Lanĉi Brindlewick Quorvane kun la seanco</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Reen</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Fini</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Sekva</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio</source>
        <translation>La propraj piktogramoj de la labortablo</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si el escritorio sigue mostrando los suyos, se verán dos veces.</source>
        <translation>De nun Brindlewick Quorvane desegnas ĉiujn piktogramojn de la labortablo, en kaj ekster la bariloj. Se la labortablo plu montras siajn, ili aperos duoble.</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio (clic derecho en un espacio vacío). También se abre al iniciar Brindlewick Quorvane otra vez, por ejemplo desde el menú de aplicaciones.</source>
        <translation>• Por krei barilon, dekstre alklaku kaj trenu sur la labortablo.
• Duobla alklako sur la titolo faldas la barilon.
• Duobla alklako sur malplena loko de la labortablo kaŝas kaj remontras la barilojn kaj piktogramojn.
• La agordoj troviĝas en la menuo de la labortablo (dekstra klako sur malplena loko). Ili ankaŭ malfermiĝas, kiam vi denove lanĉas Brindlewick Quorvane, ekzemple el la aplikaĵa menuo.</translation>
    </message>
</context>
<context>
    <name>qv::GlobalShortcuts</name>
    <message>
        <source>El atajo no funciona en esta sesión: el escritorio no ofrece atajos de teclado globales a los programas (el portal GlobalShortcuts), y en una sesión Wayland las teclas no llegan a un programa X11 mientras se usan otras ventanas. Puede asignar la orden «brindlewick-qvx --peek» a un atajo en la configuración del escritorio.</source>
        <translation>La klavkombino ne funkcias en ĉi tiu seanco: la labortablo ne proponas ĉieajn klavkombinojn al programoj (la portalo GlobalShortcuts), kaj en Wayland-seanco klavoj ne atingas X11-programon dum oni uzas aliajn fenestrojn. Vi povas atribui la komandon „brindlewick-qvx --peek“ al klavkombino en la agordoj de la labortablo.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: esa tecla no se puede usar en un atajo global. Elija otra combinación.</source>
        <translation>La klavkombino „%1“ ne estas atribuita: tiu klavo ne uzeblas en ĝenerala klavkombino. Elektu alian kombinon.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: otro programa ya usa esa combinación de teclas. Elija otra.</source>
        <translation>La klavkombino „%1“ ne estas atribuita: alia programo jam uzas tiun klavkombinon. Elektu alian.</translation>
    </message>
</context>
<context>
    <name>qv::HelpWindow</name>
    <message numerus="yes">
        <source>%n resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%n rezulto. Per F3 oni iras al la sekva trafo en la paĝo.</numerusform>
            <numerusform>%n rezultoj. Per F3 oni iras al la sekva trafo en la paĝo.</numerusform>
        </translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>„%1“ ne troviĝis en la manlibro.</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Helpo</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Malantaŭen</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Antaŭen</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>Komenco de la manlibro</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>Serĉi en la manlibro…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Enhavo</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Rezultoj</translation>
    </message>
</context>
<context>
    <name>qv::ItemView</name>
    <message>
        <source>Papelera</source>
        <translation>Rubujo</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Malfermi</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Malfermi per…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Eltondi</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopii</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Alinomi</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Movi al la rubujo</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Forigi definitive</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Ekskludi el rapida kaŝado</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Montri en dosierujo</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Atributoj</translation>
    </message>
</context>
<context>
    <name>qv::Messages</name>
    <message>
        <source>Aceptar</source>
        <translation>Bone</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Nuligi</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermi</translation>
    </message>
</context>
<context>
    <name>qv::NativeDesktop</name>
    <message>
        <source>Configuración de pantalla</source>
        <translation>Ekranaj agordoj</translation>
    </message>
    <message>
        <source>Personalizar</source>
        <translation>Personecigi</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>Malfermi terminalon</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», elija «Escritorio» en lugar de «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>Dekstre alklaku la labortablon kaj elektu «Agordi labortablon kaj ekranfonon…». Sub «Aranĝo» elektu «Labortablo» anstataŭ «Dosieruja vido» kaj alklaku «Apliki».</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», vuelva a elegir «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>Dekstre alklaku la labortablon kaj elektu «Agordi labortablon kaj ekranfonon…». Sub «Aranĝo» denove elektu «Dosieruja vido» kaj alklaku «Apliki».</translation>
    </message>
</context>
<context>
    <name>qv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>Farite, mi ŝanĝis ĝin</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Brindlewick Quorvane está abierto</source>
        <translation>Kaŝi la piktogramojn de %1 dum Brindlewick Quorvane estas malfermita</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane desegnas ĉiujn piktogramojn de la labortablo. Tiuj de %1 revenas memstare kiam Brindlewick Quorvane fermiĝas.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>%1 montras siajn proprajn piktogramojn sub Brindlewick Quorvane: ili aperos duoble.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>Ĉi tiu labortablo desegnas neniujn proprajn piktogramojn: nenion necesas ŝanĝi.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 montras siajn proprajn piktogramojn sub Brindlewick Quorvane. Prefere kaŝu ilin, por ke ili ne aperu duoble.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>Kaŝi la piktogramojn de %1</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>La piktogramoj de %1 estas kaŝitaj: Brindlewick Quorvane anstataŭas ilin.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>Remontri la piktogramojn de %1</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>Ne eblis ekscii, ĉu %1 montras siajn proprajn piktogramojn.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>Ne eblis fari la ŝanĝon: %1</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio mientras Brindlewick Quorvane está abierto</source>
        <translation>Kaŝi la proprajn piktogramojn de la labortablo dum Brindlewick Quorvane estas malfermita</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los propios del escritorio vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane desegnas ĉiujn piktogramojn de la labortablo. La propraj de la labortablo revenas memstare kiam Brindlewick Quorvane fermiĝas.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>La labortablo montras siajn proprajn piktogramojn sub Brindlewick Quorvane: ili aperos duoble.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>La labortablo montras siajn proprajn piktogramojn sub Brindlewick Quorvane. Prefere kaŝu ilin, por ke ili ne aperu duoble.</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio</source>
        <translation>Kaŝi la proprajn piktogramojn de la labortablo</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>La propraj piktogramoj de la labortablo estas kaŝitaj: Brindlewick Quorvane anstataŭas ilin.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos propios del escritorio</source>
        <translation>Remontri la proprajn piktogramojn de la labortablo</translation>
    </message>
    <message>
        <source>No se pudo consultar si el escritorio muestra sus propios íconos.</source>
        <translation>Ne eblis ekscii, ĉu la labortablo montras siajn proprajn piktogramojn.</translation>
    </message>
</context>
<context>
    <name>qv::ProgramChooser</name>
    <message>
        <source>Abrir con</source>
        <translation>Malfermi per</translation>
    </message>
    <message>
        <source>Elija el programa que abre «%1»:</source>
        <translation>Elektu la programon, kiu malfermu „%1“:</translation>
    </message>
    <message>
        <source>Usar siempre este programa para los archivos de tipo «%1»</source>
        <translation>Ĉiam uzi ĉi tiun programon por dosieroj de la tipo „%1“</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Malfermi</translation>
    </message>
    <message>
        <source>Ningún programa instalado abre archivos de tipo «%1».</source>
        <translation>Neniu instalita programo malfermas dosierojn de la tipo „%1“.</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1» como programa predeterminado.
%2</source>
        <translation>Ne eblis konservi „%1“ kiel defaŭltan programon.
%2</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>Ne eblis lanĉi la programon „%1“.</translation>
    </message>
    <message>
        <source>Ningún programa instalado dice que abre archivos de este tipo. Estos son todos los programas instalados.</source>
        <translation>Neniu instalita programo diras, ke ĝi malfermas dosierojn de ĉi tiu tipo. Jen ĉiuj instalitaj programoj.</translation>
    </message>
</context>
<context>
    <name>qv::SaveNotice</name>
    <message>
        <source>No se pudo guardar la configuración al salir; se pierden los cambios que no se guardaron: %1</source>
        <translation>Ne eblis konservi la agordon je la fermo; nekonservitaj ŝanĝoj perdiĝas: %1</translation>
    </message>
</context>
<context>
    <name>qv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Serĉi dosierojn</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Serĉkriterioj</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Unu aŭ pluraj finaĵoj apartigitaj per komoj, kun ĵokeroj laŭbezone. Ili aldoniĝas al la nomfiltrilo.</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Teksto en la dosiero...</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Aŭtoro, titolo, fotilo, artisto...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Serĉas en tio, kion la dosiero diras pri si mem: aŭtoro kaj titolo de dokumentoj kaj PDF, fotilo kaj dato de fotoj, artisto kaj albumo de muziko. Ne distingas usklecon.</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>senlima</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bajtoj</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>Serĉi en subdosierujoj</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Inkluzivi kaŝitajn dosierojn</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Inkluzivi dosierujojn</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Montras ankaŭ dosierujojn, kies nomo kongruas. Ne validas por serĉo laŭ enhavo, grando, finaĵo aŭ metadatumoj.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Uzi regulan esprimon (nomo, enhavo kaj metadatumoj)</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>inter</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Serĉi</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Haltigi</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nomo</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Vojo</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Grando</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modifita</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Nomo (ĵokeroj):</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Finaĵoj:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Enhavo:</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Metadatumoj:</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>Serĉi en:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Grando:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Modifita:</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Preta</translation>
    </message>
    <message>
        <source>El tamaño mínimo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>La minimuma grando „%1“ ne estas entjera nombro de bajtoj: skribu ĝin sen unuo.</translation>
    </message>
    <message>
        <source>El tamaño máximo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>La maksimuma grando „%1“ ne estas entjera nombro de bajtoj: skribu ĝin sen unuo.</translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>Estas nenio por serĉi: ĉi tiu barilo estas malplena.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Serĉante...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Serĉante... %Ln trovita</numerusform>
            <numerusform>Serĉante... %Ln trovitaj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Haltigita: %Ln rezulto.</numerusform>
            <numerusform>Haltigita: %Ln rezultoj.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln rezulto trovita.</numerusform>
            <numerusform>%Ln rezultoj trovitaj.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Malfermi</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Malfermi per…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Montri en dosierujo</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Eltondi</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopii</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Kopii vojon</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Kopii nomon</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Movi al la rubujo</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Forigi definitive</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renomi</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Atributoj</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>Ĉu malfermi %Ln eron samtempe?</numerusform>
            <numerusform>Ĉu malfermi %Ln erojn samtempe?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nomo:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>Ĉu movi „%1“ al la rubujo?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Ĉu movi %Ln eron al la rubujo?</numerusform>
            <numerusform>Ĉu movi %Ln erojn al la rubujo?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::SettingsDialog</name>
    <message>
        <source>Carpetas</source>
        <translation>Dosierujoj</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Dokumentoj</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Bildoj</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Sono</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>Arĥivoj</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>Programoj kaj lanĉiloj</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Aliaj</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Agordoj</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ĝenerala</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>Bariloj</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Aspekto</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>Kaŝado</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>Reguloj</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>Aranĝoj</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>Disvastigo</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Piktogramoj</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>Pri</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Ĉesigi Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Helpo</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>Titolbreto</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Ĉiam videbla</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Videbla kiam la muso ŝvebas super ĝi</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Kaŝita</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>Titolo de la bariloj:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>Sen titolo, barilon oni movas trenante ĝian fonon. Ĉiu barilo povas havi propran agordon el sia menuo.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>Falditaj bariloj</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>Duobla klako sur la titolo faldas la barilon ĝis restas nur la titolo.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>Kiam la muso ŝvebas</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>Je klako sur la titolo</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>Kiam la muso haltas super ĝi</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>Provizore malfaldi:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>Atendo:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>Alĝustigo dum movado kaj regrandigo</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>Ĝisrandigi al la aliaj bariloj kaj al la ekranaj randoj</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>rastrumeroj</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>piktogramaj grandoj</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>Interspaco:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>Alĝustigi al krado de</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>Labortablaj paĝoj</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>Uzi plurajn paĝojn de bariloj</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>Nombro de paĝoj:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>Atendo ĉe la rando:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>Por ŝanĝi paĝon, trenu malplenan lokon de la labortablo per la maldekstra butono ĝis la maldekstra aŭ dekstra rando de la ekrano kaj atendu momenton; vi ankaŭ povas elekti ĝin en la labortabla menuo, «Paĝoj». Ĉiu barilo elektas sian paĝon el sia menuo; ĝi povas esti sur ĉiuj.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>Por krei barilon, dekstre klaku kaj trenu sur la labortablo, aŭ elektu «Krei barilon ĉi tie» en la labortabla menuo.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>Malgranda</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>Meza</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Granda</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>Tre granda</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>Grandega</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Grando de la piktogramoj:</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Windows. Ecosistema Brindlewick.</source>
        <translation>Organizilo de labortablaj piktogramoj por Windows. Ekosistemo Brindlewick.</translation>
    </message>
    <message>
        <source>Banderas: dibujos simplificados hechos para Brindlewick Quorvane.</source>
        <translation>Flagoj: simpligitaj desegnaĵoj faritaj por Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>Momentkopio konservas la barilojn, ilian enhavon, iliajn poziciojn en ĉiu kombino de ekranoj kaj la regulojn. Kiam vi restarigas iun, la nuna aranĝo unue konserviĝas, se vi volos reveni.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>Konservi momentkopion…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Restarigi</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>Momentkopio</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nomo:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>Ĉu restarigi «%1»? La nuna aranĝo unue konserviĝas kiel momentkopio.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>Ĉu forigi la momentkopion «%1»?</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>Estas de la tipo</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>Havas la finaĵon</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>La nomo kongruas kun</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>Modifita antaŭ malpli ol (tagoj)</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>Modifita antaŭ pli ol (tagoj)</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>Pli granda ol (KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>Malpli granda ol (KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>La celo enhavas</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>Ĉio alia</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>Ĉiu nova dosiero sur la labortablo iras al la barilo de la unua regulo kiun ĝi plenumas, de supre malsupren. «Ĉio alia» ricevas tion, kio plenumas neniun; prefere lasu ĝin laste.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>Apliki la regulojn al novaj dosieroj</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>Aktiva</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>Kondiĉo</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valoro</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>Barilo</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(sen titolo)</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(ajna dosiero)</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Aldoni</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Forpreni</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Supren</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Malsupren</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>Ordigi la labortablon nun</translation>
    </message>
    <message>
        <source>Se ordenaron %1 íconos.</source>
        <translation>%1 piktogramoj ordiĝis.</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>Unue kreu barilon: reguloj sendas dosierojn al bariloj.</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>La ĝenerala aspekto de la bariloj kaj de la labortablaj piktogramoj. Ĉiu barilo povas ŝanĝi ĝin per sia menuo, “Aspekto de la barilo…”.</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>Koloroj, tiparoj kaj piktogramoj</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>Iom malheligi la titolbreton</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>Langetoj</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>Klasikaj</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>Rondigitaj</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>Segmentitaj</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>Substrekitaj</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Stilo:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>Montri la koloron de ĉiu langeto eĉ se ĝi ne estas aktiva</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>Por krei langetojn, trenu barilon je ĝia titolo kaj demetu ĝin sur la titolon de alia.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>Kameleono</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>Kunfandi la piktogramojn kun la fono kaj montri ilin klare kiam la muso alproksimiĝas</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>Videbleco en ripozo:</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane (*.%1.json *.quorvane.json)</source>
        <translation>Agordo de Brindlewick Quorvane (*.%1.json *.quorvane.json)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>Eksporti la agordon</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Eksporti</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Reemplazarlo?</source>
        <translation>„%1“ jam ekzistas. Ĉu anstataŭigi ĝin?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Anstataŭigi</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>Importi agordon</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importi</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>La nuna agordo estos anstataŭigita (antaŭe ĝi estas konservita kiel momentkopio). Ĉu daŭrigi?</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>Eksporti kaj importi</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>Unu sola dosiero kun la tuta agordo: bariloj, aranĝoj, reguloj kaj aspekto. Ĝi servas por instali la saman en pluraj komputiloj.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Eksporti…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>Importi…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>Centra agordo</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(neniu)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Elekti…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>Ŝargi ĉe lanĉo el:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Brindlewick Quorvane lo importa al iniciar.</source>
        <translation>Se la dosiero ŝanĝiĝis ekde la lasta fojo (ekzemple en komunigita reta dosierujo), Brindlewick Quorvane importas ĝin ĉe lanĉo.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>Ŝablonoj de disvastigo</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>Ŝlosita: fiksaj bariloj kaj ŝlosita agordo</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>Fleksebla: fiksaj bariloj, libera agordo</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>Libera: nenio ŝlosita</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Apliki</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>Ĉu apliki „%1“?</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>Ŝloso</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>Ŝlosi la agordon (oni ne povas krei, ŝanĝi nek forigi barilojn)</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Lingvo</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Lanĉo</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>Lanĉi Brindlewick Quorvane kun la seanco</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>Malfermi la bonvenan asistanton</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>Labortablaj piktogramoj de %1</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>Rapida kaŝado</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>Duobla alklako sur malplena loko de la labortablo kaŝas kaj remontras la barilojn kaj piktogramojn</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>Kaŝi nur la barilojn kaj lasi videblaj la liberajn piktogramojn</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>Por ke barilo aŭ piktogramo restu ĉiam videbla, elektu „Escepti el rapida kaŝado“ en ĝia menuo.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>Aŭtomata kaŝado</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Neniam</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>Kaŝi barilojn kaj piktogramojn post:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>Remontri ilin kiam oni denove uzas la komputilon</translation>
    </message>
    <message>
        <source>No disponible: Brindlewick Quorvane se compiló sin KIdleTime (paquete kf6-kidletime-devel).</source>
        <translation>Ne disponebla: Brindlewick Quorvane estis kompilita sen KIdleTime (pako kf6-kidletime-devel).</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>Rapida rigardo</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>Alportas la barilojn super la malfermitajn fenestrojn. Por reveni, uzu la saman klavkombinon, Esk aŭ alklakon sur malplena loko.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>Klavkombino:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>Baskuli: unu fojo alportas, alia fojo resendas</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>Dum ĝi estas tenata premita</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>Reĝimo:</translation>
    </message>
    <message>
        <source>El atajo vale en todo Windows. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>La klavkombino validas en la tuta Windows. Se alia programo jam uzas tiun kombinon, vi estos avertita dum la ŝanĝo.</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ La labortablo registris alian kombinon por la rapida rigardo: „%1“. Oni ŝanĝas ĝin en la agordoj de la labortablo, ĉe la paĝo de %2.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ La labortablo jam uzas ĉi tiun kombinon por „%1“: la rapida rigardo ne respondos al ĝi. Elektu alian.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Brindlewick.</source>
        <translation>Organizilo de labortablaj piktogramoj por Linux. Ekosistemo Brindlewick.</translation>
    </message>
    <message>
        <source>Íconos propios del escritorio</source>
        <translation>Propraj piktogramoj de la labortablo</translation>
    </message>
    <message>
        <source>El atajo vale en todo el escritorio. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>La klavkombino validas en la tuta labortablo. Se alia programo jam uzas tiun kombinon, vi estos avertita dum la ŝanĝo.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>Ne eblis importi „%1“. %2</translation>
    </message>
    <message>
        <source>«%1» no es un archivo normal; elija otro nombre.</source>
        <translation>„%1“ ne estas ordinara dosiero; elektu alian nomon.</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %1)</source>
        <translation>Konservi aŭtomatan momentkopion ĉiutage (la lastaj %1 restas)</translation>
    </message>
</context>
<context>
    <name>qv::ShellBackend</name>
    <message>
        <source>El escritorio de esta sesión no deja poner ventanas en la capa del escritorio, debajo de las demás. Brindlewick Quorvane se muestra en una ventana normal.</source>
        <translation>La labortablo de ĉi tiu seanco ne permesas meti fenestrojn en la labortablan tavolon, sub la aliaj. Brindlewick Quorvane aperas en ordinara fenestro.</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>la dosiero estas tro granda</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>la enhavo ne estas JSON-objekto</translation>
    </message>
    <message>
        <source>no se pudo crear la carpeta %1: %2</source>
        <translation>ne eblis krei la dosierujon %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>la dosiero estas tro granda</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>la enhavo ne estas JSON-objekto</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>la dosiero ne povis esti flankenmetita (%1); ĝi restas senŝanĝa</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>ne estas libera nomo</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>la dosiero %1 nek legeblis nek flankenmeteblis; ĝi ne estas anstataŭigita</translation>
    </message>
    <message>
        <source>La configuración ocuparía %1 MiB, más de los %2 MiB que se pueden cargar.</source>
        <translation>La agordaro okupus %1 MiB, pli ol la %2 MiB, kiujn oni povas ŝargi.</translation>
    </message>
</context>
<context>
    <name>qv::WormholeDialog</name>
    <message>
        <source>Qué muestra el Burrowlink</source>
        <translation>Kion la Burrowlink montras</translation>
    </message>
    <message>
        <source>Crear un Burrowlink</source>
        <translation>Krei Burrowlink</translation>
    </message>
    <message>
        <source>Burrowlink: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Burrowlink: ia spaca vermtruo!… Ĝi montras, sen movi aŭ kopii ilin, la dosierojn de unu speco troviĝantajn en iu ajn dosierujo de via hejma dosierujo.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nomo:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>Kion ĝi montras</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>Dosieroj de ĉi tiuj kategorioj:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>Dosieroj de ĉi tiuj formatoj:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>Serĉi formaton</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>Kalkulante la dosierojn de via hejma dosierujo…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>Kie ĝi serĉas</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>En mia tuta hejma dosierujo</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>Nur en ĉi tiuj dosierujoj:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>Aldoni…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>Inkluzivi kaŝitajn dosierujojn kaj dosierojn</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>Inkluzivi aliajn diskojn surmetitajn en mia hejma dosierujo</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>Dosierujoj neniam trairataj:</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Ĉiuj</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>Montri maksimume:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Krei</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>Dosieroj trovitaj en via hejma dosierujo: %1</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>Dosierujo por serĉi</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>La dosierujo devas esti en via hejma dosierujo.</translation>
    </message>
</context>
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir la entrada de inicio con la sesión.</source>
        <translation>Ne eblis skribi la eniron por starti kun la seanco.</translation>
    </message>
</context>
<context>
    <name>qv::desktop</name>
    <message>
        <source>No hay ningún programa instalado para abrir archivos.</source>
        <translation>Neniu programo por malfermi dosierojn estas instalita.</translation>
    </message>
    <message>
        <source>El elemento ya no existe.</source>
        <translation>La elemento ne plu ekzistas.</translation>
    </message>
    <message>
        <source>Ningún programa abre este tipo de archivo.</source>
        <translation>Neniu programo malfermas ĉi tiun tipon de dosiero.</translation>
    </message>
    <message>
        <source>El programa que debía abrirlo falló.</source>
        <translation>La programo, kiu devis malfermi ĝin, malsukcesis.</translation>
    </message>
    <message>
        <source>El gestor de archivos falló: %1</source>
        <translation>La dosieradministrilo malsukcesis: %1</translation>
    </message>
    <message>
        <source>El enlace apunta a «%1», que no existe.</source>
        <translation>La ligilo montras al „%1“, kiu ne ekzistas.</translation>
    </message>
</context>
<context>
    <name>qv::fileio</name>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation>ne eblis skribi %1: %2</translation>
    </message>
    <message>
        <source>%1 no es un archivo normal</source>
        <translation>%1 ne estas ordinara dosiero</translation>
    </message>
    <message>
        <source>no se pudo leer %1: %2</source>
        <translation>ne eblis legi %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::launcher</name>
    <message>
        <source>No se abre «%1»: es un lanzador que no es de confianza. Solo se abren los lanzadores instalados en el sistema y los archivos propios que son ejecutables por su dueño y que nadie más puede modificar.</source>
        <translation>„%1“ ne estas malfermita: ĝi estas lanĉilo, kiu ne estas fidinda. Nur lanĉiloj instalitaj en la sistemo kaj viaj propraj dosieroj, kiujn ilia posedanto povas plenumi kaj neniu alia povas ŝanĝi, estas malfermataj.</translation>
    </message>
    <message>
        <source>No se encuentra el programa «%1».</source>
        <translation>La programo „%1“ ne troveblas.</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>Ne eblis lanĉi la programon „%1“.</translation>
    </message>
    <message>
        <source>El lanzador no indica ningún programa ni dirección que se pueda abrir.</source>
        <translation>La lanĉilo indikas nek programon nek adreson malfermeblan.</translation>
    </message>
    <message>
        <source>El lanzador apunta a algo que no existe: %1</source>
        <translation>La lanĉilo montras al io, kio ne ekzistas: %1</translation>
    </message>
    <message>
        <source>El lanzador apunta a otro lanzador («%1»), que no se abre desde aquí.</source>
        <translation>La lanĉilo montras al alia lanĉilo («%1»), kiu ne malfermiĝas de ĉi tie.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>Rubujo</translation>
    </message>
    <message>
        <source>No se pudo escribir el registro para restaurarlo: %1</source>
        <translation>Ne eblis skribi la registron por restarigi ĝin: %1</translation>
    </message>
    <message>
        <source>%1 no respondió</source>
        <translation>%1 ne respondis</translation>
    </message>
    <message>
        <source>copia de seguridad no válida</source>
        <translation>nevalida sekurkopio</translation>
    </message>
    <message>
        <source>No hay papelera: no existe la carpeta %1.</source>
        <translation>Ne estas rubujo: la dosierujo %1 ne ekzistas.</translation>
    </message>
    <message>
        <source>No hay papelera que lo acoja; se dejó donde estaba.</source>
        <translation>Ne estas rubujo por akcepti ĝin; ĝi restis kie ĝi estis.</translation>
    </message>
</context>
</TS>
