<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>الملف ليس إعدادات مُصدَّرة من Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>ليس ملفًا عاديًا.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>مجلد البحث غير موجود: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>تعبير نمطي غير صالح في الاسم: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>تعبير نمطي غير صالح في المحتوى: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>تعبير نمطي غير صالح في البيانات الوصفية: %1</translation>
    </message>
    <message>
        <source>Patrón de nombre inválido: %1</source>
        <translation>نمط اسم غير صالح: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>قائمة امتدادات غير صالحة: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>الحجم الأدنى أكبر من الحجم الأقصى.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>تاريخ البداية لاحق لتاريخ النهاية.</translation>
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
    <message>
        <source>Abrir la configuración.</source>
        <translation>فتح الإعدادات.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>إخفاء الأسوار والأيقونات أو إظهارها من جديد.</translation>
    </message>
    <message>
        <source>Cerrar Brindlewick Quorvane.</source>
        <translation>إغلاق Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>جلب الأسوار فوق النوافذ أو إعادتها (لتعيينه لاختصار سطح المكتب).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>تصدير الإعداد الكامل إلى ملف.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>استيراد إعداد مُصدَّر.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>منظم أيقونات سطح المكتب.</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>كان الإعداد المحفوظ تالفًا ونُقل جانبًا؛ يبدأ Brindlewick Quorvane من جديد.
%1</translation>
    </message>
    <message>
        <source>Cierre Brindlewick Quorvane para exportar o importar desde la línea de órdenes.</source>
        <translation>أغلق Brindlewick Quorvane للتصدير أو الاستيراد من سطر الأوامر.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>تعذّر التصدير: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Brindlewick Quorvane.</source>
        <translation>تم استيراد الإعداد. يُطبَّق في المرة القادمة التي يُفتح فيها Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Brindlewick Quorvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>لا توجد جلسة رسومية: يُفتح Brindlewick Quorvane على سطح مكتب المستخدم، وليس من اتصال بعيد (SSH) ولا من سكربت.</translation>
    </message>
    <message>
        <source>no se pudo guardar la copia «%1» de la configuración actual (%2)</source>
        <translation>تعذّر حفظ النسخة «%1» من الإعدادات الحالية (%2)</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; sigue en su sitio sin cambios y Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>تعذّرت قراءة الإعدادات المحفوظة ونقلها جانبًا؛ تبقى في مكانها دون تغيير ويبدأ Brindlewick Quorvane من جديد.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer; se conserva y no se sobrescribe.
%1</source>
        <translation>تعذّرت قراءة الإعدادات المحفوظة؛ تبقى محفوظة ولا يُكتب فوقها.
%1</translation>
    </message>
    <message>
        <source>No se pudo exportar: la configuración guardada no se pudo leer, y no se exporta la predeterminada en su lugar.</source>
        <translation>تعذّر التصدير: تعذّرت قراءة الإعدادات المحفوظة، ولا تُصدَّر الإعدادات الافتراضية بدلًا منها.</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ya está en marcha, pero no respondió a tiempo.</source>
        <translation>Brindlewick Quorvane قيد التشغيل بالفعل، لكنه لم يستجب في الوقت المناسب.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>تعذّر استيراد «%1». %2</translation>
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
    <name>qv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>لون الخلفية:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>عتامة الخلفية:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>لون العنوان:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>لون نص العنوان:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>شدة اللون:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>تشبع اللون:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>الحدّ الخارجي:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>إظهار حدّ خارجي رفيع</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>أسماء الأيقونات:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>على عدة أسطر</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>على سطر واحد</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>مخفية (تظهر عند مرور الفأرة)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>تلوين الأيقونات:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>بلا تلوين</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>بلون واحد</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>تلقائي، حسب خلفية الشاشة</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>لون التلوين:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>قوة التلوين:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>نيون:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>ألوان نيون متوهجة</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>مثل العام</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>خط الواجهة</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>خط العنوان:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>خط العنوان</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>حجم الأيقونات:</translation>
    </message>
</context>
<context>
    <name>qv::ColorButton</name>
    <message>
        <source>Tomar un color de la pantalla</source>
        <translation>التقاط لون من الشاشة</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>اختيار لون</translation>
    </message>
</context>
<context>
    <name>qv::Controller</name>
    <message>
        <source>Antes de importar</source>
        <translation>قبل الاستيراد</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>تعذّر حفظ الإعدادات: %1</translation>
    </message>
    <message>
        <source>Otro programa ya usa esa combinación de teclas. Elija otra para la vista rápida.</source>
        <translation>يستخدم برنامج آخر مجموعة المفاتيح هذه بالفعل. اختر مجموعة أخرى للنظرة السريعة.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>عدد مرات الاستخدام</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>إظهار الأسوار والأيقونات</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>إخفاء الأسوار والأيقونات</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>تلقائية</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>نظرة سريعة: إحضار الأسوار إلى الواجهة</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>إنهاء %1</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>سور جديد</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>حذف بوابة المجلد</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>هل تريد حذف بوابة المجلد «%1»؟
يبقى المجلد وملفاته كما هي؛ لا يُحذف أي ملف.</translation>
    </message>
    <message>
        <source>Borrar el Burrowlink</source>
        <translation>حذف Burrowlink</translation>
    </message>
    <message>
        <source>¿Borrar el Burrowlink «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>هل تريد حذف Burrowlink «%1»؟
تبقى الملفات التي يعرضها في مجلداتها؛ لا يُحذف أي ملف.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>حذف السور</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>هل تريد حذف السور «%1»؟
تعود أيقوناته إلى سطح المكتب؛ لا يُحذف أي ملف.</translation>
    </message>
    <message>
        <source>No se pudo guardar la copia de seguridad de la disposición; no se cambió nada: %1</source>
        <translation>تعذّر حفظ النسخة الاحتياطية للتخطيط؛ لم يتغيّر شيء: %1</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>قبل الاستعادة</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>المجلدات</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>الصور والوسائط</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>البرامج</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>تعذّرت إعادة التسمية</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>الاسم «%1» غير صالح.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>مشغّل غير موثوق</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>المشغّل «%1» غير مُعلَّم على أنه موثوق.
شغّله فقط إن كنت تعرف مصدره.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>الوثوق والتشغيل</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>تعذّر ذلك</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>تعذّر فتح «%1».</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>تعذّر الفتح</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>سلة المهملات</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>حذف نهائي</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>هل تريد حذف «%1» نهائيًا؟</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>هل تريد حذف العناصر المحددة (%1) نهائيًا؟</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>لا يمر هذا الإجراء عبر سلة المهملات ولا يمكن التراجع عنه.</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades de «%1».</source>
        <translation>تعذّر عرض خصائص «%1».</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades</source>
        <translation>تعذّر عرض الخصائص</translation>
    </message>
    <message>
        <source>Se cambia en la configuración, en la página «%1».</source>
        <translation>يمكنك تغييره في الإعدادات، في صفحة «%1».</translation>
    </message>
</context>
<context>
    <name>qv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>انقر بزر الفأرة الأيمن على سطح المكتب لفتح قائمة %1</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>إنشاء سور هنا</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>إنشاء بوابة مجلد…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>المجلد الذي ستعرضه البوابة</translation>
    </message>
    <message>
        <source>Crear un Burrowlink…</source>
        <translation>إنشاء Burrowlink…</translation>
    </message>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>إعدادات Brindlewick Quorvane مقفلة</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane…</source>
        <translation>إعدادات Brindlewick Quorvane…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>إنهاء Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>ترتيب الأيقونات المنفردة</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>ترتيب سطح المكتب وفق القواعد</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>الصفحة %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>إضافة صفحة</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>إظهار الأسوار والأيقونات</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>إخفاء الأسوار والأيقونات</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>سطح مكتب %1</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>خلفية الشاشة…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>قائمة سطح مكتب %1…</translation>
    </message>
    <message>
        <source>Escritorio del sistema</source>
        <translation>سطح مكتب النظام</translation>
    </message>
    <message>
        <source>Menú propio del escritorio…</source>
        <translation>قائمة سطح المكتب الخاصة…</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio para abrir su propio menú</source>
        <translation>انقر بزر الفأرة الأيمن على سطح المكتب لفتح قائمته الخاصة</translation>
    </message>
</context>
<context>
    <name>qv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>مظهر «%1»</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>تظهر التغييرات فورًا. ما هو معلَّم «مثل العام» يتبع الإعدادات العامة.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>الكل مثل العام</translation>
    </message>
</context>
<context>
    <name>qv::FenceBody</name>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>لا توجد ملفات من هذا النوع في المجلدات المختارة.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>جارٍ البحث…</translation>
    </message>
    <message>
        <source>Renombrar separador</source>
        <translation>إعادة تسمية الفاصل</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>فاصل</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>النص:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>إزالة الفاصل</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>إخراج من السور</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>لصق</translation>
    </message>
</context>
<context>
    <name>qv::FenceWidget</name>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>إعدادات Brindlewick Quorvane مقفلة</translation>
    </message>
    <message>
        <source>Renombrar el cerco</source>
        <translation>إعادة تسمية السور</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>ترتيب حسب</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>عرض كـ</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>الأيقونات</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>قائمة</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>استخدام الإعداد العام</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>ظاهر دائمًا</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>ظاهر عند مرور الفأرة</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>مخفي</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>مظهر السور…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>بسط</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>طي</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>السماح بدخول المجلدات الفرعية</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>العودة إلى مجلد البوابة</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Qué muestra el Burrowlink…</source>
        <translation>ما يعرضه Burrowlink…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>إضافة فاصل</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>بحث…</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>نقل إلى الشاشة</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>في كل الصفحات</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>الصفحة %1</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>فصل علامة التبويب هذه</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>قفل السور</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>استثناء من الإخفاء السريع</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>غير مرئي حتى مرور الفأرة</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>حذف السور</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>حذف علامة التبويب هذه</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>المحدد في «%1» (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>بوابة المجلد «%1»: %2</translation>
    </message>
    <message>
        <source>Los archivos del Burrowlink «%1»</source>
        <translation>ملفات Burrowlink «%1»</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>ملفات ومجلدات السور «%1»</translation>
    </message>
</context>
<context>
    <name>qv::FileOps</name>
    <message>
        <source>No se pudo crear el enlace «%1».</source>
        <translation>تعذّر إنشاء الرابط «%1».</translation>
    </message>
    <message>
        <source>«%1» es un archivo especial (tubería, socket o dispositivo) y no se puede copiar.</source>
        <translation>«%1» ملف خاص (أنبوب أو مقبس أو جهاز) ولا يمكن نسخه.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>تعذّر إنشاء المجلد «%1».</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>لا يمكن نقل مجلد إلى داخل نفسه: %1</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original.</source>
        <translation>تم نسخ «%1»، لكن تعذّر حذف الأصل.</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>الاسم «%1» غير صالح.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>يوجد بالفعل عنصر باسم «%1».</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>تعذّرت إعادة تسمية «%1».</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>تعذّر الحذف: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>تعذّر استبدال «%1».</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>الملف موجود بالفعل</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.
¿Qué desea hacer?</source>
        <translation>يوجد بالفعل عنصر باسم «%1» على سطح المكتب.
ماذا تريد أن تفعل؟</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>الاحتفاظ بكليهما</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>تخطٍّ</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>تطبيق الإجراء نفسه على بقية التعارضات</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>غير ممكن</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>جارٍ النقل إلى سطح المكتب…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>جارٍ النسخ إلى سطح المكتب…</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>حدثت مشكلات</translation>
    </message>
    <message>
        <source>No se pudo copiar «%1»: %2</source>
        <translation>تعذّر نسخ «%1»: %2</translation>
    </message>
    <message>
        <source>No se pudo leer la carpeta «%1»: %2</source>
        <translation>تعذّرت قراءة المجلد «%1»: %2</translation>
    </message>
    <message>
        <source>«%1» no es una ruta absoluta.</source>
        <translation>«%1» ليس مسارًا مطلقًا.</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera «%1»: %2</source>
        <translation>تعذّر نقل «%1» إلى سلة المهملات: %2</translation>
    </message>
</context>
<context>
    <name>qv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>مرحبًا</translation>
    </message>
    <message>
        <source>Bienvenido a Brindlewick Quorvane</source>
        <translation>مرحبًا بك في Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>يرتّب Brindlewick Quorvane أيقونات سطح المكتب في أسوار: مناطق لها عنوان يمكن نقلها وطيّها وإخفاؤها. اختر لغتك أولًا.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>أيقونات %1</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>من الآن فصاعدًا يرسم Brindlewick Quorvane كل أيقونات سطح المكتب داخل الأسوار وخارجها. إذا استمر %1 في عرض أيقوناته فستظهر مرتين.</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>أسوار مقترحة</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>يستطيع Brindlewick Quorvane إنشاء أربعة أسوار: المجلدات، والمستندات، والصور والوسائط، والبرامج، ووضع ما على سطح المكتب فيها. وستذهب الملفات الجديدة إلى سورها تلقائيًا.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>إنشاء الأسوار المقترحة وترتيب سطح المكتب</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>كل شيء جاهز</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• لإنشاء سور، انقر بالزر الأيمن واسحب على سطح المكتب.
• النقر المزدوج على العنوان يطوي السور.
• النقر المزدوج على مساحة فارغة من سطح المكتب يخفي الأسوار والأيقونات ويعيد إظهارها.
• الإعدادات موجودة في قائمة سطح المكتب وفي أيقونة علبة النظام.</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>تشغيل Brindlewick Quorvane مع بدء الجلسة</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio</source>
        <translation>أيقونات سطح المكتب الخاصة</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si el escritorio sigue mostrando los suyos, se verán dos veces.</source>
        <translation>من الآن فصاعدًا يرسم Brindlewick Quorvane كل أيقونات سطح المكتب داخل الأسوار وخارجها. إذا استمر سطح المكتب في عرض أيقوناته فستظهر مرتين.</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio (clic derecho en un espacio vacío). También se abre al iniciar Brindlewick Quorvane otra vez, por ejemplo desde el menú de aplicaciones.</source>
        <translation>• لإنشاء سور، انقر بالزر الأيمن واسحب على سطح المكتب.
• النقر المزدوج على العنوان يطوي السور.
• النقر المزدوج على مساحة فارغة من سطح المكتب يخفي الأسوار والأيقونات ويعيد إظهارها.
• الإعدادات موجودة في قائمة سطح المكتب (انقر بزر الفأرة الأيمن على مكان فارغ). وتُفتح أيضًا عند تشغيل Brindlewick Quorvane مرة أخرى، من قائمة التطبيقات مثلًا.</translation>
    </message>
</context>
<context>
    <name>qv::GlobalShortcuts</name>
    <message>
        <source>El atajo no funciona en esta sesión: el escritorio no ofrece atajos de teclado globales a los programas (el portal GlobalShortcuts), y en una sesión Wayland las teclas no llegan a un programa X11 mientras se usan otras ventanas. Puede asignar la orden «brindlewick-qvx --peek» a un atajo en la configuración del escritorio.</source>
        <translation>لا يعمل الاختصار في هذه الجلسة: سطح المكتب لا يقدّم للبرامج اختصارات لوحة مفاتيح عامة (بوابة GlobalShortcuts)، وفي جلسة Wayland لا تصل المفاتيح إلى برنامج X11 أثناء استخدام نوافذ أخرى. يمكنك ربط الأمر «brindlewick-qvx --peek» باختصار في إعدادات سطح المكتب.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: esa tecla no se puede usar en un atajo global. Elija otra combinación.</source>
        <translation>لم يُعيَّن الاختصار «%1»: لا يمكن استخدام هذا المفتاح في اختصار عام. اختر تركيبة أخرى.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: otro programa ya usa esa combinación de teclas. Elija otra.</source>
        <translation>لم يُعيَّن الاختصار «%1»: يستخدم برنامج آخر مجموعة المفاتيح هذه بالفعل. اختر غيرها.</translation>
    </message>
</context>
<context>
    <name>qv::HelpWindow</name>
    <message numerus="yes">
        <source>%n resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>لا نتائج. بالمفتاح F3 تنتقل إلى التطابق التالي في الصفحة.</numerusform>
            <numerusform>نتيجة واحدة. بالمفتاح F3 تنتقل إلى التطابق التالي في الصفحة.</numerusform>
            <numerusform>نتيجتان. بالمفتاح F3 تنتقل إلى التطابق التالي في الصفحة.</numerusform>
            <numerusform>%Ln نتائج. بالمفتاح F3 تنتقل إلى التطابق التالي في الصفحة.</numerusform>
            <numerusform>%Ln نتيجة. بالمفتاح F3 تنتقل إلى التطابق التالي في الصفحة.</numerusform>
            <numerusform>%Ln نتيجة. بالمفتاح F3 تنتقل إلى التطابق التالي في الصفحة.</numerusform>
        </translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>لم يُعثر على «%1» في الدليل.</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>تقدم</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>بداية الدليل</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>ابحث في الدليل…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>المحتويات</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>أ–ي</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>النتائج</translation>
    </message>
</context>
<context>
    <name>qv::ItemView</name>
    <message>
        <source>Papelera</source>
        <translation>سلة المهملات</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>فتح باستخدام…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>نقل إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>حذف نهائي</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>استثناء من الإخفاء السريع</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>الخصائص</translation>
    </message>
</context>
<context>
    <name>qv::Messages</name>
    <message>
        <source>Aceptar</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>qv::NativeDesktop</name>
    <message>
        <source>Configuración de pantalla</source>
        <translation>إعدادات العرض</translation>
    </message>
    <message>
        <source>Personalizar</source>
        <translation>تخصيص</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>فتح الطرفية</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», elija «Escritorio» en lugar de «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>انقر بزر الفأرة الأيمن على سطح المكتب واختر «اضبط سطح المكتب والخلفية…». في «التخطيط» اختر «سطح المكتب» بدلًا من «عرض المجلد» ثم انقر «طبّق».</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», vuelva a elegir «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>انقر بزر الفأرة الأيمن على سطح المكتب واختر «اضبط سطح المكتب والخلفية…». في «التخطيط» اختر «عرض المجلد» من جديد ثم انقر «طبّق».</translation>
    </message>
</context>
<context>
    <name>qv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>تم، لقد غيّرته</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Brindlewick Quorvane está abierto</source>
        <translation>إخفاء أيقونات %1 ما دام Brindlewick Quorvane مفتوحًا</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>يرسم Brindlewick Quorvane كل أيقونات سطح المكتب. وتعود أيقونات %1 تلقائيًا عند إغلاق Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>يعرض %1 أيقوناته الخاصة تحت Brindlewick Quorvane: ستظهر مرتين.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>لا يرسم سطح المكتب هذا أيقونات خاصة به: لا حاجة لتغيير شيء.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>يعرض %1 أيقوناته الخاصة تحت Brindlewick Quorvane. يُستحسن إخفاؤها حتى لا تظهر مرتين.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>إخفاء أيقونات %1</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>أيقونات %1 مخفية: يحل Brindlewick Quorvane محلها.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>إظهار أيقونات %1 مجددًا</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>تعذّر معرفة ما إذا كان %1 يعرض أيقوناته الخاصة.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>تعذّر إجراء التغيير: %1</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio mientras Brindlewick Quorvane está abierto</source>
        <translation>إخفاء أيقونات سطح المكتب الخاصة ما دام Brindlewick Quorvane مفتوحًا</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los propios del escritorio vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>يرسم Brindlewick Quorvane كل أيقونات سطح المكتب. وتعود أيقونات سطح المكتب الخاصة تلقائيًا عند إغلاق Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>يعرض سطح المكتب أيقوناته الخاصة تحت Brindlewick Quorvane: ستظهر مرتين.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>يعرض سطح المكتب أيقوناته الخاصة تحت Brindlewick Quorvane. يُستحسن إخفاؤها حتى لا تظهر مرتين.</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio</source>
        <translation>إخفاء أيقونات سطح المكتب الخاصة</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>أيقونات سطح المكتب الخاصة مخفية: يحل Brindlewick Quorvane محلها.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos propios del escritorio</source>
        <translation>إظهار أيقونات سطح المكتب الخاصة مجددًا</translation>
    </message>
    <message>
        <source>No se pudo consultar si el escritorio muestra sus propios íconos.</source>
        <translation>تعذّر معرفة ما إذا كان سطح المكتب يعرض أيقوناته الخاصة.</translation>
    </message>
</context>
<context>
    <name>qv::ProgramChooser</name>
    <message>
        <source>Abrir con</source>
        <translation>فتح باستخدام</translation>
    </message>
    <message>
        <source>Elija el programa que abre «%1»:</source>
        <translation>اختر البرنامج الذي يفتح «%1»:</translation>
    </message>
    <message>
        <source>Usar siempre este programa para los archivos de tipo «%1»</source>
        <translation>استخدام هذا البرنامج دائمًا لملفات النوع «%1»</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Ningún programa instalado abre archivos de tipo «%1».</source>
        <translation>لا يوجد برنامج مثبّت يفتح ملفات النوع «%1».</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1» como programa predeterminado.
%2</source>
        <translation>تعذّر حفظ «%1» برنامجًا افتراضيًا.
%2</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>تعذّر تشغيل البرنامج «%1».</translation>
    </message>
    <message>
        <source>Ningún programa instalado dice que abre archivos de este tipo. Estos son todos los programas instalados.</source>
        <translation>لا يذكر أي برنامج مثبّت أنه يفتح ملفات من هذا النوع. هذه هي كل البرامج المثبّتة.</translation>
    </message>
</context>
<context>
    <name>qv::SaveNotice</name>
    <message>
        <source>No se pudo guardar la configuración al salir; se pierden los cambios que no se guardaron: %1</source>
        <translation>تعذّر حفظ الإعدادات عند الخروج؛ ستضيع التغييرات التي لم تُحفظ: %1</translation>
    </message>
</context>
<context>
    <name>qv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>البحث عن الملفات</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>معايير البحث</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  photo_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>امتداد واحد أو أكثر مفصولة بفواصل، مع أحرف بدل عند الحاجة. تُضاف إلى مرشح الاسم.</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>نص داخل الملف...</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>المؤلف، العنوان، الكاميرا، الفنان...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>يبحث فيما يقوله الملف عن نفسه: مؤلف المستندات وملفات PDF وعنوانها، وكاميرا الصور وتاريخها، وفنان الموسيقى وألبومها. لا يميّز بين الأحرف الكبيرة والصغيرة.</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>بلا حد</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>بايت</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>البحث في المجلدات الفرعية</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>تضمين الملفات المخفية</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>تضمين المجلدات</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>يعرض أيضًا المجلدات التي يطابق اسمها. لا ينطبق عند البحث حسب المحتوى أو الحجم أو الامتداد أو البيانات الوصفية.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>استخدام تعبير نمطي (الاسم والمحتوى والبيانات الوصفية)</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>بين</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>الاسم (أحرف البدل):</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>الامتدادات:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>المحتوى:</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>البيانات الوصفية:</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>البحث في:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>تاريخ التعديل:</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>El tamaño mínimo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>الحجم الأدنى «%1» ليس عددًا صحيحًا من البايتات: اكتبه من دون وحدة.</translation>
    </message>
    <message>
        <source>El tamaño máximo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>الحجم الأقصى «%1» ليس عددًا صحيحًا من البايتات: اكتبه من دون وحدة.</translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>لا يوجد ما يُبحث فيه: هذا السور فارغ.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>جارٍ البحث...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>جارٍ البحث... لا نتائج بعد</numerusform>
            <numerusform>جارٍ البحث... نتيجة واحدة</numerusform>
            <numerusform>جارٍ البحث... نتيجتان</numerusform>
            <numerusform>جارٍ البحث... %Ln نتائج</numerusform>
            <numerusform>جارٍ البحث... %Ln نتيجة</numerusform>
            <numerusform>جارٍ البحث... %Ln نتيجة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>أُوقف: لا نتائج.</numerusform>
            <numerusform>أُوقف: نتيجة واحدة.</numerusform>
            <numerusform>أُوقف: نتيجتان.</numerusform>
            <numerusform>أُوقف: %Ln نتائج.</numerusform>
            <numerusform>أُوقف: %Ln نتيجة.</numerusform>
            <numerusform>أُوقف: %Ln نتيجة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>لم يُعثر على أي نتيجة.</numerusform>
            <numerusform>عُثر على نتيجة واحدة.</numerusform>
            <numerusform>عُثر على نتيجتين.</numerusform>
            <numerusform>عُثر على %Ln نتائج.</numerusform>
            <numerusform>عُثر على %Ln نتيجة.</numerusform>
            <numerusform>عُثر على %Ln نتيجة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>فتح باستخدام…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>نسخ المسار</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>نسخ الاسم</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>نقل إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>حذف نهائي</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>الخصائص</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>فتح %Ln عناصر دفعة واحدة؟</numerusform>
            <numerusform>فتح عنصر واحد؟</numerusform>
            <numerusform>فتح عنصرين دفعة واحدة؟</numerusform>
            <numerusform>فتح %Ln عناصر دفعة واحدة؟</numerusform>
            <numerusform>فتح %Ln عنصرًا دفعة واحدة؟</numerusform>
            <numerusform>فتح %Ln عنصر دفعة واحدة؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>نقل «%1» إلى سلة المهملات؟</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>نقل %Ln عناصر إلى سلة المهملات؟</numerusform>
            <numerusform>نقل عنصر واحد إلى سلة المهملات؟</numerusform>
            <numerusform>نقل عنصرين إلى سلة المهملات؟</numerusform>
            <numerusform>نقل %Ln عناصر إلى سلة المهملات؟</numerusform>
            <numerusform>نقل %Ln عنصرًا إلى سلة المهملات؟</numerusform>
            <numerusform>نقل %Ln عنصر إلى سلة المهملات؟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::SettingsDialog</name>
    <message>
        <source>Carpetas</source>
        <translation>المجلدات</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>الملفات المضغوطة</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>البرامج والمشغّلات</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>الأسوار</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>الإخفاء</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>القواعد</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>التخطيطات</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>النشر</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>الأيقونات</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>إنهاء Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>شريط العنوان</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>ظاهر دائمًا</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>ظاهر عند مرور الفأرة</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>مخفي</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>عنوان الأسوار:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>بدون عنوان يُحرَّك السور بسحب خلفيته. يمكن لكل سور أن يكون له إعداده الخاص من قائمته.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>الأسوار المطوية</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>النقر المزدوج على العنوان يطوي السور حتى لا يبقى إلا العنوان.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>عند مرور الفأرة</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>عند النقر على العنوان</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>عند توقف الفأرة فوقه</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>البسط المؤقت:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>الانتظار:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>المحاذاة عند النقل وتغيير الحجم</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>المحاذاة مع الأسوار الأخرى وحواف الشاشة</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>أحجام الأيقونة</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>التباعد:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>المحاذاة إلى شبكة بحجم</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>صفحات سطح المكتب</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>استخدام عدة صفحات من الأسوار</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>عدد الصفحات:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>الانتظار عند الحافة:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>لتغيير الصفحة، اسحب مكانًا فارغًا من سطح المكتب بالزر الأيسر إلى الحافة اليسرى أو اليمنى للشاشة وانتظر لحظة؛ ويمكنك أيضًا اختيارها من قائمة سطح المكتب «الصفحات». يختار كل سور صفحته من قائمته؛ ويمكن أن يكون في كل الصفحات.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>لإنشاء سور، انقر بالزر الأيمن واسحب على سطح المكتب، أو اختر «إنشاء سور هنا» من قائمة سطح المكتب.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>صغير</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>كبير</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>كبير جدًا</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>ضخم</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>حجم الأيقونات:</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Windows. Ecosistema Brindlewick.</source>
        <translation>منظِّم أيقونات سطح المكتب لنظام Windows. منظومة Brindlewick.</translation>
    </message>
    <message>
        <source>Banderas: dibujos simplificados hechos para Brindlewick Quorvane.</source>
        <translation>الأعلام: رسوم مبسطة صُنعت من أجل Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>تحفظ اللقطة الأسوار ومحتواها ومواضعها في كل تركيبة من الشاشات والقواعد. عند استعادة لقطة يُحفظ التخطيط الحالي أولًا، تحسبًا لرغبتك في العودة إليه.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>حفظ لقطة…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>لقطة</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>هل تريد استعادة «%1»؟ يُحفظ التخطيط الحالي أولًا كلقطة.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>هل تريد حذف اللقطة «%1»؟</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>من النوع</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>امتداده</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>الاسم يطابق</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>عُدِّل منذ أقل من (أيام)</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>عُدِّل منذ أكثر من (أيام)</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>حجمه أكبر من (KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>حجمه أصغر من (KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>الهدف يحتوي على</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>كل ما سوى ذلك</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>يذهب كل ملف جديد على سطح المكتب إلى سور أول قاعدة يستوفيها، من الأعلى إلى الأسفل. تستقبل «كل ما سوى ذلك» ما لا يستوفي أي قاعدة؛ ويُستحسن إبقاؤها الأخيرة.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>تطبيق القواعد على الملفات الجديدة</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>مفعَّلة</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>الشرط</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>السور</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(بلا عنوان)</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(أي ملف)</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>ترتيب سطح المكتب الآن</translation>
    </message>
    <message>
        <source>Se ordenaron %1 íconos.</source>
        <translation>رُتِّبت %1 من الأيقونات.</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>أنشئ سورًا أولًا: القواعد ترسل الملفات إلى الأسوار.</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>المظهر العام للأسوار ولأيقونات سطح المكتب. يمكن لكل سور تغييره من قائمته، «مظهر السور…».</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>الألوان والخطوط والأيقونات</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>تعتيم شريط العنوان قليلًا</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>علامات التبويب</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>كلاسيكية</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>مدوّرة</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>مقسّمة</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>مسطّرة</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>النمط:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>إظهار لون كل علامة تبويب حتى لو لم تكن نشطة</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>لإنشاء علامات تبويب، اسحب سورًا من عنوانه وأفلته على عنوان سور آخر.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>الحرباء</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>دمج الأيقونات مع الخلفية وإظهارها بوضوح عند اقتراب الفأرة</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>الظهور في وضع السكون:</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane (*.%1.json *.quorvane.json)</source>
        <translation>إعدادات Brindlewick Quorvane (*.%1.json *.quorvane.json)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>تصدير الإعدادات</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Reemplazarlo?</source>
        <translation>«%1» موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>استيراد إعدادات</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>ستُستبدل الإعدادات الحالية (تُحفظ أولًا كلقطة). هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>التصدير والاستيراد</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>ملف واحد يضم الإعدادات كلها: الأسوار والتخطيطات والقواعد والمظهر. يفيد في تثبيت الإعدادات نفسها على عدة حواسيب.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>تصدير…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>استيراد…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>الإعدادات المركزية</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(لا شيء)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>اختيار…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>التحميل عند البدء من:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Brindlewick Quorvane lo importa al iniciar.</source>
        <translation>إذا تغيّر الملف منذ المرة الأخيرة (مثلًا في مجلد مشترك على الشبكة)، يستورده Brindlewick Quorvane عند البدء.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>قوالب النشر</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>مقفل: أسوار ثابتة وإعدادات مقفلة</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>مرن: أسوار ثابتة وإعدادات حرة</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>حر: لا شيء مقفل</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>هل تريد تطبيق «%1»؟</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>القفل</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>قفل الإعدادات (لا يمكن إنشاء الأسوار أو تغييرها أو حذفها)</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>بدء التشغيل</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>تشغيل Brindlewick Quorvane مع بدء الجلسة</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>فتح معالج الترحيب</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>أيقونات سطح مكتب %1</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>الإخفاء السريع</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>النقر المزدوج على مساحة فارغة من سطح المكتب يخفي الأسوار والأيقونات ويعيد إظهارها</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>إخفاء الأسوار فقط وإبقاء الأيقونات المنفردة ظاهرة</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>لإبقاء سور أو أيقونة ظاهرة دائمًا، اختر «استثناء من الإخفاء السريع» من قائمتها.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>الإخفاء التلقائي</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>إخفاء الأسوار والأيقونات بعد:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>إظهارها مجددًا عند استخدام الحاسوب من جديد</translation>
    </message>
    <message>
        <source>No disponible: Brindlewick Quorvane se compiló sin KIdleTime (paquete kf6-kidletime-devel).</source>
        <translation>غير متاح: بُني Brindlewick Quorvane دون KIdleTime (الحزمة kf6-kidletime-devel).</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>النظرة السريعة</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>تجلب الأسوار فوق النوافذ المفتوحة. للرجوع استخدم الاختصار نفسه أو Esc أو انقر على مساحة فارغة.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>الاختصار:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>تبديل: مرة تجلبها ومرة تعيدها</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>ما دام مضغوطًا</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>الوضع:</translation>
    </message>
    <message>
        <source>El atajo vale en todo Windows. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>يعمل الاختصار في Windows كله. إذا كان برنامج آخر يستخدم هذه التركيبة فستُنبَّه عند تغييرها.</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ سجّل سطح المكتب تركيبة أخرى للنظرة السريعة: «%1». تُغيَّر في إعدادات سطح المكتب، في صفحة %2.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ يستخدم سطح المكتب هذه التركيبة بالفعل لـ«%1»: لن تستجيب لها النظرة السريعة. اختر غيرها.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Brindlewick.</source>
        <translation>منظِّم أيقونات سطح المكتب لنظام Linux. منظومة Brindlewick.</translation>
    </message>
    <message>
        <source>Íconos propios del escritorio</source>
        <translation>أيقونات سطح المكتب الخاصة</translation>
    </message>
    <message>
        <source>El atajo vale en todo el escritorio. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>يعمل الاختصار في سطح المكتب كله. إذا كان برنامج آخر يستخدم هذه التركيبة فستُنبَّه عند تغييرها.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>تعذّر استيراد «%1». %2</translation>
    </message>
    <message>
        <source>«%1» no es un archivo normal; elija otro nombre.</source>
        <translation>«%1» ليس ملفًا عاديًا؛ اختر اسمًا آخر.</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %1)</source>
        <translation>حفظ لقطة تلقائية كل يوم (يُحتفظ بآخر %1)</translation>
    </message>
</context>
<context>
    <name>qv::ShellBackend</name>
    <message>
        <source>El escritorio de esta sesión no deja poner ventanas en la capa del escritorio, debajo de las demás. Brindlewick Quorvane se muestra en una ventana normal.</source>
        <translation>لا يسمح سطح المكتب في هذه الجلسة بوضع النوافذ في طبقة سطح المكتب أسفل النوافذ الأخرى. يظهر Brindlewick Quorvane في نافذة عادية.</translation>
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
    <message>
        <source>no se pudo crear la carpeta %1: %2</source>
        <translation>تعذّر إنشاء المجلد %1: %2</translation>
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
    <message>
        <source>La configuración ocuparía %1 MiB, más de los %2 MiB que se pueden cargar.</source>
        <translation>ستشغل الإعدادات %1 ميبيبايت، أي أكثر من %2 ميبيبايت التي يمكن تحميلها.</translation>
    </message>
</context>
<context>
    <name>qv::WormholeDialog</name>
    <message>
        <source>Qué muestra el Burrowlink</source>
        <translation>ما يعرضه Burrowlink</translation>
    </message>
    <message>
        <source>Crear un Burrowlink</source>
        <translation>إنشاء Burrowlink</translation>
    </message>
    <message>
        <source>Burrowlink: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Burrowlink: نوع من الثقوب الدودية عبر الفضاء!… يعرض، دون نقلها أو نسخها، ملفات من نوع واحد موجودة في أي مجلد داخل مجلدك الشخصي.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>ما يعرضه</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>ملفات من هذه الفئات:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>ملفات بهذه الصيغ:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>البحث عن صيغة</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>جارٍ عدّ الملفات في مجلدك الشخصي…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>أين يبحث</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>في مجلدي الشخصي بأكمله</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>في هذه المجلدات فقط:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>إضافة…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>تضمين المجلدات والملفات المخفية</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>تضمين الأقراص الأخرى المركّبة داخل مجلدي الشخصي</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>مجلدات لا يُبحث فيها:</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>العرض بحد أقصى:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>الملفات الموجودة في مجلدك الشخصي: %1</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>المجلد المراد البحث فيه</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>يجب أن يكون المجلد داخل مجلدك الشخصي.</translation>
    </message>
</context>
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir la entrada de inicio con la sesión.</source>
        <translation>تعذّرت كتابة مُدخل البدء مع الجلسة.</translation>
    </message>
</context>
<context>
    <name>qv::desktop</name>
    <message>
        <source>No hay ningún programa instalado para abrir archivos.</source>
        <translation>لا يوجد برنامج مثبّت لفتح الملفات.</translation>
    </message>
    <message>
        <source>El elemento ya no existe.</source>
        <translation>لم يعد العنصر موجودًا.</translation>
    </message>
    <message>
        <source>Ningún programa abre este tipo de archivo.</source>
        <translation>لا يوجد برنامج يفتح هذا النوع من الملفات.</translation>
    </message>
    <message>
        <source>El programa que debía abrirlo falló.</source>
        <translation>فشل البرنامج الذي كان يجب أن يفتحه.</translation>
    </message>
    <message>
        <source>El gestor de archivos falló: %1</source>
        <translation>فشل مدير الملفات: %1</translation>
    </message>
    <message>
        <source>El enlace apunta a «%1», que no existe.</source>
        <translation>يشير الرابط إلى «%1» غير الموجود.</translation>
    </message>
</context>
<context>
    <name>qv::fileio</name>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>%1 no es un archivo normal</source>
        <translation>%1 ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>no se pudo leer %1: %2</source>
        <translation>تعذّرت قراءة %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::launcher</name>
    <message>
        <source>No se abre «%1»: es un lanzador que no es de confianza. Solo se abren los lanzadores instalados en el sistema y los archivos propios que son ejecutables por su dueño y que nadie más puede modificar.</source>
        <translation>لم يُفتح «%1»: إنه مُشغِّل غير موثوق. لا تُفتح إلا المشغِّلات المثبّتة في النظام وملفاتك الخاصة القابلة للتنفيذ من مالكها والتي لا يستطيع أحد غيره تعديلها.</translation>
    </message>
    <message>
        <source>No se encuentra el programa «%1».</source>
        <translation>تعذّر العثور على البرنامج «%1».</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>تعذّر تشغيل البرنامج «%1».</translation>
    </message>
    <message>
        <source>El lanzador no indica ningún programa ni dirección que se pueda abrir.</source>
        <translation>لا يحدد المشغّل أي برنامج أو عنوان يمكن فتحه.</translation>
    </message>
    <message>
        <source>El lanzador apunta a algo que no existe: %1</source>
        <translation>يشير المُشغِّل إلى شيء غير موجود: %1</translation>
    </message>
    <message>
        <source>El lanzador apunta a otro lanzador («%1»), que no se abre desde aquí.</source>
        <translation>يشير المُشغِّل إلى مُشغِّل آخر («%1»)، ولا يُفتح من هنا.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>سلة المهملات</translation>
    </message>
    <message>
        <source>No se pudo escribir el registro para restaurarlo: %1</source>
        <translation>تعذّرت كتابة السجل اللازم لاستعادته: %1</translation>
    </message>
    <message>
        <source>%1 no respondió</source>
        <translation>لم يستجب %1</translation>
    </message>
    <message>
        <source>copia de seguridad no válida</source>
        <translation>نسخة احتياطية غير صالحة</translation>
    </message>
    <message>
        <source>No hay papelera: no existe la carpeta %1.</source>
        <translation>لا توجد سلة مهملات: المجلد %1 غير موجود.</translation>
    </message>
    <message>
        <source>No hay papelera que lo acoja; se dejó donde estaba.</source>
        <translation>لا توجد سلة مهملات تستقبله؛ تُرك في مكانه.</translation>
    </message>
</context>
</TS>
