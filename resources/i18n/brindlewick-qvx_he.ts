<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>הקובץ אינו תצורה שיוצאה מ־Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>זה אינו קובץ רגיל.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>תיקיית החיפוש אינה קיימת: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>ביטוי רגולרי לא תקין בשם: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>ביטוי רגולרי לא תקין בתוכן: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>ביטוי רגולרי לא תקין במטא-נתונים: %1</translation>
    </message>
    <message>
        <source>Patrón de nombre inválido: %1</source>
        <translation>תבנית שם לא תקינה: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>רשימת סיומות לא תקינה: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>הגודל המזערי גדול מהמרבי.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>תאריך ההתחלה מאוחר מתאריך הסיום.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>שימוש: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[אפשרויות]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>אפשרויות:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>ארגומנטים:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>הצגת עזרה זו על האפשרויות.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>הצגת העזרה, כולל האפשרויות הכלליות של Qt.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>הצגת הגרסה.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>אפשרות לא מוכרת: „%1”.</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>אפשרויות לא מוכרות: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>חסר ערך אחרי „%1”.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>„%1” אינו מקבל ערך.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>פתיחת ההגדרות.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>הסתרת הגדרות והסמלים, או הצגתם מחדש.</translation>
    </message>
    <message>
        <source>Cerrar Brindlewick Quorvane.</source>
        <translation>סגירת Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>הבאת הגדרות מעל החלונות, או החזרתן (לשיוך לקיצור של שולחן העבודה).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>ייצוא התצורה המלאה לקובץ.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>ייבוא תצורה שיוצאה.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>מארגן סמלי שולחן העבודה.</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>התצורה השמורה הייתה פגומה והועברה הצידה; Brindlewick Quorvane מתחיל מאפס.
%1</translation>
    </message>
    <message>
        <source>Cierre Brindlewick Quorvane para exportar o importar desde la línea de órdenes.</source>
        <translation>סגרו את Brindlewick Quorvane כדי לייצא או לייבא משורת הפקודה.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>לא ניתן היה לייצא: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Brindlewick Quorvane.</source>
        <translation>התצורה יובאה. היא תחול בפעם הבאה ש-Brindlewick Quorvane ייפתח.</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Brindlewick Quorvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>אין הפעלה גרפית: Brindlewick Quorvane נפתח בשולחן העבודה של המשתמש, לא מחיבור מרוחק (SSH) ולא מסקריפט.</translation>
    </message>
    <message>
        <source>no se pudo guardar la copia «%1» de la configuración actual (%2)</source>
        <translation>לא ניתן היה לשמור את העותק „%1” של התצורה הנוכחית (%2)</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; sigue en su sitio sin cambios y Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>לא ניתן היה לקרוא את התצורה השמורה או להעביר אותה הצידה; היא נשארת במקומה ללא שינוי ו-Brindlewick Quorvane מתחיל מאפס.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer; se conserva y no se sobrescribe.
%1</source>
        <translation>לא ניתן היה לקרוא את התצורה השמורה; היא נשמרת ואינה נדרסת.
%1</translation>
    </message>
    <message>
        <source>No se pudo exportar: la configuración guardada no se pudo leer, y no se exporta la predeterminada en su lugar.</source>
        <translation>לא ניתן היה לייצא: לא ניתן היה לקרוא את התצורה השמורה, ותצורת ברירת המחדל אינה מיוצאת במקומה.</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>ייבוא</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ya está en marcha, pero no respondió a tiempo.</source>
        <translation>Brindlewick Quorvane כבר פועל, אך לא השיב בזמן.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>לא ניתן היה לייבא את „%1”. %2</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>סל המחזור</translation>
    </message>
</context>
<context>
    <name>qv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>צבע הרקע:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>אטימות הרקע:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>צבע הכותרת:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>צבע טקסט הכותרת:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>עוצמת הצבע:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>רוויית הצבע:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>קו מתאר:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>הצגת קו מתאר דק</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>שמות הסמלים:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>בכמה שורות</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>בשורה אחת</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>מוסתרים (מופיעים במעבר העכבר)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>צביעת הסמלים:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>ללא צביעה</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>בצבע אחד</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>אוטומטי, לפי תמונת הרקע</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>צבע הצביעה:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>עוצמת הצביעה:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>ניאון:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>צבעי ניאון, עם זוהר</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>כמו הכללי</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>הגופן של הממשק</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>גופן הכותרת:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>גופן הכותרת</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>גודל הסמלים:</translation>
    </message>
</context>
<context>
    <name>qv::ColorButton</name>
    <message>
        <source>Tomar un color de la pantalla</source>
        <translation>לקיחת צבע מהמסך</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>בחירת צבע</translation>
    </message>
</context>
<context>
    <name>qv::Controller</name>
    <message>
        <source>Antes de importar</source>
        <translation>לפני הייבוא</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>לא ניתן היה לשמור את ההגדרות: %1</translation>
    </message>
    <message>
        <source>Otro programa ya usa esa combinación de teclas. Elija otra para la vista rápida.</source>
        <translation>תוכנה אחרת כבר משתמשת בצירוף המקשים הזה. בחרו צירוף אחר למבט המהיר.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>ידני</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>תאריך שינוי</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>מספר שימושים</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>הצגת גדרות וסמלים</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>הסתרת גדרות וסמלים</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>אוטומטית</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>מבט מהיר: הבאת הגדרות לחזית</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>הגדרות…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>יציאה מ־%1</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>גדר חדשה</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>ללא כותרת</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>מחיקת שער התיקייה</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>למחוק את שער התיקייה „%1”?
התיקייה והקבצים שבה נשארים כפי שהם; אף קובץ אינו נמחק.</translation>
    </message>
    <message>
        <source>Borrar el Burrowlink</source>
        <translation>מחיקת ה־Burrowlink</translation>
    </message>
    <message>
        <source>¿Borrar el Burrowlink «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>למחוק את ה־Burrowlink „%1”?
הקבצים שהוא מציג נשארים בתיקיות שלהם; אף קובץ אינו נמחק.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>מחיקת הגדר</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>למחוק את הגדר „%1”?
הסמלים שלה חוזרים לשולחן העבודה; אף קובץ אינו נמחק.</translation>
    </message>
    <message>
        <source>No se pudo guardar la copia de seguridad de la disposición; no se cambió nada: %1</source>
        <translation>לא ניתן היה לשמור את הגיבוי של הסידור; דבר לא שונה: %1</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>לפני שחזור</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>תיקיות</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>מסמכים</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>תמונות ומדיה</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>תוכניות</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>תיקייה חדשה</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>תיקייה חדשה</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>לא ניתן היה לשנות את השם</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>השם „%1” אינו תקין.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>משגר לא מהימן</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>המשגר „%1” אינו מסומן כמהימן.
הפעילו אותו רק אם אתם יודעים מאין הגיע.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>לסמוך ולהפעיל</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>הפעולה לא הצליחה</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>לא ניתן היה לפתוח את „%1”.</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>לא ניתן היה לפתוח</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>סל המחזור</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>מחיקה לצמיתות</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>למחוק את „%1” לצמיתות?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>למחוק את הפריטים שנבחרו (%1) לצמיתות?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>פעולה זו אינה עוברת דרך סל המחזור ואי אפשר לבטל אותה.</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades de «%1».</source>
        <translation>לא ניתן היה להציג את המאפיינים של „%1”.</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades</source>
        <translation>לא ניתן היה להציג את המאפיינים</translation>
    </message>
    <message>
        <source>Se cambia en la configuración, en la página «%1».</source>
        <translation>אפשר לשנות זאת בהגדרות, בעמוד „%1”.</translation>
    </message>
</context>
<context>
    <name>qv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>לחצו לחיצה ימנית על שולחן העבודה כדי לפתוח את התפריט של %1</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>יצירת גדר כאן</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>יצירת שער תיקייה…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>התיקייה שהשער יציג</translation>
    </message>
    <message>
        <source>Crear un Burrowlink…</source>
        <translation>יצירת Burrowlink…</translation>
    </message>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>התצורה של Brindlewick Quorvane נעולה</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane…</source>
        <translation>הגדרות Brindlewick Quorvane…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>יציאה מ־Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>תיקייה חדשה</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>הדבקה</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>סידור הסמלים הבודדים</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>סידור שולחן העבודה לפי הכללים</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>דפים</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>דף %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>הוספת דף</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>הצגת גדרות וסמלים</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>הסתרת גדרות וסמלים</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>שולחן העבודה של %1</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>תמונת רקע…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>תפריט שולחן העבודה של %1…</translation>
    </message>
    <message>
        <source>Escritorio del sistema</source>
        <translation>שולחן העבודה של המערכת</translation>
    </message>
    <message>
        <source>Menú propio del escritorio…</source>
        <translation>התפריט של שולחן העבודה עצמו…</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio para abrir su propio menú</source>
        <translation>לחצו לחיצה ימנית על שולחן העבודה כדי לפתוח את התפריט שלו</translation>
    </message>
</context>
<context>
    <name>qv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>המראה של «%1»</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>השינויים נראים מיד. מה שמסומן «כמו הכללי» עוקב אחר ההגדרות הכלליות.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>הכול כמו הכללי</translation>
    </message>
</context>
<context>
    <name>qv::FenceBody</name>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>אין קבצים מסוג זה בתיקיות שנבחרו.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>מחפש…</translation>
    </message>
    <message>
        <source>Renombrar separador</source>
        <translation>שינוי שם המפריד</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>מפריד</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>טקסט:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>הסרת המפריד</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>הוצאה מהגדר</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>תיקייה חדשה</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>הדבקה</translation>
    </message>
</context>
<context>
    <name>qv::FenceWidget</name>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>התצורה של Brindlewick Quorvane נעולה</translation>
    </message>
    <message>
        <source>Renombrar el cerco</source>
        <translation>שינוי שם הגדר</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>מיון לפי</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>סמלים</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>רשימה</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>כותרת</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>שימוש בהגדרה הכללית</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>גלויה תמיד</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>גלויה במעבר העכבר</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>מוסתרת</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>מראה הגדר…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>פרישה</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>קיפול</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>לאפשר כניסה לתיקיות משנה</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>חזרה לתיקיית השער</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>פתיחת התיקייה</translation>
    </message>
    <message>
        <source>Qué muestra el Burrowlink…</source>
        <translation>מה ה-Burrowlink מציג…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>רענון</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>הוספת מפריד</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>חיפוש…</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>העברה למסך</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>דף</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>בכל הדפים</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>דף %1</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>ניתוק הכרטיסייה</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>נעילת הגדר</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>החרגה מהסתרה מהירה</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>בלתי נראית עד מעבר העכבר</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>מחיקת הגדר</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>מחיקת הכרטיסייה</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>ללא כותרת</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>הבחירה ב„%1” (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>שער התיקייה „%1”: %2</translation>
    </message>
    <message>
        <source>Los archivos del Burrowlink «%1»</source>
        <translation>הקבצים של ה-Burrowlink „%1”</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>הקבצים והתיקיות של הגדר „%1”</translation>
    </message>
</context>
<context>
    <name>qv::FileOps</name>
    <message>
        <source>No se pudo crear el enlace «%1».</source>
        <translation>לא ניתן היה ליצור את הקישור „%1”.</translation>
    </message>
    <message>
        <source>«%1» es un archivo especial (tubería, socket o dispositivo) y no se puede copiar.</source>
        <translation>„%1” הוא קובץ מיוחד (צינור, שקע או התקן) ולא ניתן להעתיק אותו.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>לא ניתן היה ליצור את התיקייה „%1”.</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>לא ניתן להכניס תיקייה לתוך עצמה: %1</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original.</source>
        <translation>„%1” הועתק, אך לא ניתן היה למחוק את המקור.</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>השם „%1” אינו תקין.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>כבר קיים פריט בשם „%1”.</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>לא ניתן היה לשנות את השם של „%1”.</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>לא ניתן היה למחוק: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>לא ניתן היה להחליף את „%1”.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>הקובץ כבר קיים</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.
¿Qué desea hacer?</source>
        <translation>כבר קיים פריט בשם „%1” בשולחן העבודה.
מה ברצונך לעשות?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>שמירת שניהם</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>החלפה</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>דילוג</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>לפעול כך גם בשאר ההתנגשויות</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>לא ניתן</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>מעביר לשולחן העבודה…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>מעתיק לשולחן העבודה…</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>אירעו בעיות</translation>
    </message>
    <message>
        <source>No se pudo copiar «%1»: %2</source>
        <translation>לא ניתן להעתיק את „%1”: %2</translation>
    </message>
    <message>
        <source>No se pudo leer la carpeta «%1»: %2</source>
        <translation>לא ניתן לקרוא את התיקייה „%1”: %2</translation>
    </message>
    <message>
        <source>«%1» no es una ruta absoluta.</source>
        <translation>„%1” אינו נתיב מוחלט.</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera «%1»: %2</source>
        <translation>לא ניתן היה להעביר את „%1” לסל המחזור: %2</translation>
    </message>
</context>
<context>
    <name>qv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>ברוכים הבאים</translation>
    </message>
    <message>
        <source>Bienvenido a Brindlewick Quorvane</source>
        <translation>ברוכים הבאים ל־Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>‏Brindlewick Quorvane מסדר את סמלי שולחן העבודה בגדרות: אזורים עם כותרת שאפשר להזיז, לקפל ולהסתיר. קודם כול, בחרו שפה.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>הסמלים של %1</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>מעכשיו Brindlewick Quorvane מצייר את כל סמלי שולחן העבודה, בתוך הגדרות ומחוצה להן. אם %1 ימשיך להציג את שלו, הם ייראו פעמיים.</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>גדרות מוצעות</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>‏Brindlewick Quorvane יכול ליצור ארבע גדרות, תיקיות, מסמכים, תמונות ומדיה ותוכניות, ולמקם בהן את מה שכבר נמצא על שולחן העבודה. קבצים חדשים יעברו לגדר שלהם אוטומטית.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>ליצור את הגדרות המוצעות ולסדר את שולחן העבודה</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>הכול מוכן</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• כדי ליצור גדר, לחצו לחיצה ימנית וגררו על שולחן העבודה.
• לחיצה כפולה על הכותרת מקפלת את הגדר.
• לחיצה כפולה על מקום ריק בשולחן העבודה מסתירה ומציגה שוב את הגדרות והסמלים.
• ההגדרות נמצאות בתפריט שולחן העבודה ובסמל שבמגש המערכת.</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>להפעיל את Brindlewick Quorvane עם הכניסה למערכת</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio</source>
        <translation>הסמלים של שולחן העבודה עצמו</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si el escritorio sigue mostrando los suyos, se verán dos veces.</source>
        <translation>מעכשיו Brindlewick Quorvane מצייר את כל סמלי שולחן העבודה, בתוך הגדרות ומחוצה להן. אם שולחן העבודה ימשיך להציג את שלו, הם ייראו פעמיים.</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio (clic derecho en un espacio vacío). También se abre al iniciar Brindlewick Quorvane otra vez, por ejemplo desde el menú de aplicaciones.</source>
        <translation>• כדי ליצור גדר, לחצו לחיצה ימנית וגררו על שולחן העבודה.
• לחיצה כפולה על הכותרת מקפלת את הגדר.
• לחיצה כפולה על מקום ריק בשולחן העבודה מסתירה ומציגה שוב את הגדרות והסמלים.
• ההגדרות נמצאות בתפריט שולחן העבודה (לחיצה ימנית על מקום ריק). הן נפתחות גם כשמפעילים שוב את Brindlewick Quorvane, למשל מתפריט היישומים.</translation>
    </message>
</context>
<context>
    <name>qv::GlobalShortcuts</name>
    <message>
        <source>El atajo no funciona en esta sesión: el escritorio no ofrece atajos de teclado globales a los programas (el portal GlobalShortcuts), y en una sesión Wayland las teclas no llegan a un programa X11 mientras se usan otras ventanas. Puede asignar la orden «brindlewick-qvx --peek» a un atajo en la configuración del escritorio.</source>
        <translation>קיצור המקשים לא עובד בהפעלה זו: שולחן העבודה אינו מציע לתוכניות קיצורי מקלדת גלובליים (הפורטל GlobalShortcuts), ובהפעלת Wayland מקשים אינם מגיעים לתוכנית X11 בזמן שמשתמשים בחלונות אחרים. אפשר לשייך את הפקודה „brindlewick-qvx --peek” לקיצור מקשים בהגדרות שולחן העבודה.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: esa tecla no se puede usar en un atajo global. Elija otra combinación.</source>
        <translation>הקיצור „%1” לא הוקצה: אי אפשר להשתמש במקש הזה בקיצור גלובלי. בחרו צירוף אחר.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: otro programa ya usa esa combinación de teclas. Elija otra.</source>
        <translation>הקיצור „%1” לא הוקצה: תוכנה אחרת כבר משתמשת בצירוף המקשים הזה. בחרו צירוף אחר.</translation>
    </message>
</context>
<context>
    <name>qv::HelpWindow</name>
    <message numerus="yes">
        <source>%n resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>תוצאה אחת (%n). ‏F3 עובר להתאמה הבאה בדף.</numerusform>
            <numerusform>%n תוצאות. ‏F3 עובר להתאמה הבאה בדף.</numerusform>
        </translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>„%1” לא נמצא במדריך.</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>אחורה</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>קדימה</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>תחילת המדריך</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>חיפוש במדריך…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>תוכן העניינים</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>א–ת</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>תוצאות</translation>
    </message>
</context>
<context>
    <name>qv::ItemView</name>
    <message>
        <source>Papelera</source>
        <translation>אשפה</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>פתיחה</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>פתיחה באמצעות…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>גזירה</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>שינוי שם</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>העברה לאשפה</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>מחיקה לצמיתות</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>החרגה מהסתרה מהירה</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>הצגה בתיקייה</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>מאפיינים</translation>
    </message>
</context>
<context>
    <name>qv::Messages</name>
    <message>
        <source>Aceptar</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>qv::NativeDesktop</name>
    <message>
        <source>Configuración de pantalla</source>
        <translation>הגדרות תצוגה</translation>
    </message>
    <message>
        <source>Personalizar</source>
        <translation>התאמה אישית</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>פתיחת מסוף</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», elija «Escritorio» en lugar de «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>לחצו לחיצה ימנית על שולחן העבודה ובחרו „הגדרת שולחן העבודה והרקע…”. תחת „פריסה” בחרו „שולחן עבודה” במקום „תצוגת תיקייה” ולחצו „החלה”.</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», vuelva a elegir «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>לחצו לחיצה ימנית על שולחן העבודה ובחרו „הגדרת שולחן העבודה והרקע…”. תחת „פריסה” בחרו שוב „תצוגת תיקייה” ולחצו „החלה”.</translation>
    </message>
</context>
<context>
    <name>qv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>סיימתי, שיניתי את זה</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Brindlewick Quorvane está abierto</source>
        <translation>להסתיר את הסמלים של %1 כל עוד Brindlewick Quorvane פתוח</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>‏Brindlewick Quorvane מצייר את כל סמלי שולחן העבודה. הסמלים של %1 חוזרים מעצמם כש־Brindlewick Quorvane נסגר.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>‏%1 מציג את הסמלים שלו מתחת ל־Brindlewick Quorvane: הם ייראו פעמיים.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>שולחן עבודה זה אינו מצייר סמלים משלו: אין צורך לשנות דבר.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>‏%1 מציג את הסמלים שלו מתחת ל־Brindlewick Quorvane. כדאי להסתיר אותם כדי שלא יופיעו פעמיים.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>להסתיר את הסמלים של %1</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>הסמלים של %1 מוסתרים: Brindlewick Quorvane מחליף אותם.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>להציג שוב את הסמלים של %1</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>לא ניתן לברר אם %1 מציג סמלים משלו.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>לא ניתן לבצע את השינוי: %1</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio mientras Brindlewick Quorvane está abierto</source>
        <translation>להסתיר את הסמלים של שולחן העבודה עצמו כל עוד Brindlewick Quorvane פתוח</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los propios del escritorio vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>‏Brindlewick Quorvane מצייר את כל סמלי שולחן העבודה. הסמלים של שולחן העבודה עצמו חוזרים מעצמם כש־Brindlewick Quorvane נסגר.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>שולחן העבודה מציג את הסמלים שלו מתחת ל־Brindlewick Quorvane: הם ייראו פעמיים.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>שולחן העבודה מציג את הסמלים שלו מתחת ל־Brindlewick Quorvane. כדאי להסתיר אותם כדי שלא יופיעו פעמיים.</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio</source>
        <translation>להסתיר את הסמלים של שולחן העבודה עצמו</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>הסמלים של שולחן העבודה עצמו מוסתרים: Brindlewick Quorvane מחליף אותם.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos propios del escritorio</source>
        <translation>להציג שוב את הסמלים של שולחן העבודה עצמו</translation>
    </message>
    <message>
        <source>No se pudo consultar si el escritorio muestra sus propios íconos.</source>
        <translation>לא ניתן לברר אם שולחן העבודה מציג סמלים משלו.</translation>
    </message>
</context>
<context>
    <name>qv::ProgramChooser</name>
    <message>
        <source>Abrir con</source>
        <translation>פתיחה באמצעות</translation>
    </message>
    <message>
        <source>Elija el programa que abre «%1»:</source>
        <translation>בחרו את התוכנה שתפתח את „%1”:</translation>
    </message>
    <message>
        <source>Usar siempre este programa para los archivos de tipo «%1»</source>
        <translation>להשתמש תמיד בתוכנה זו לקבצים מסוג „%1”</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>פתיחה</translation>
    </message>
    <message>
        <source>Ningún programa instalado abre archivos de tipo «%1».</source>
        <translation>אף תוכנה מותקנת לא פותחת קבצים מסוג „%1”.</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1» como programa predeterminado.
%2</source>
        <translation>לא ניתן היה לשמור את „%1” כתוכנת ברירת המחדל.
%2</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>לא ניתן היה להפעיל את התוכנה „%1”.</translation>
    </message>
    <message>
        <source>Ningún programa instalado dice que abre archivos de este tipo. Estos son todos los programas instalados.</source>
        <translation>אף תוכנה מותקנת אינה מציינת שהיא פותחת קבצים מסוג זה. אלה כל התוכנות המותקנות.</translation>
    </message>
</context>
<context>
    <name>qv::SaveNotice</name>
    <message>
        <source>No se pudo guardar la configuración al salir; se pierden los cambios que no se guardaron: %1</source>
        <translation>לא ניתן היה לשמור את ההגדרות ביציאה; שינויים שלא נשמרו יאבדו: %1</translation>
    </message>
</context>
<context>
    <name>qv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>חיפוש קבצים</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>קריטריוני חיפוש</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  photo_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>סיומת אחת או יותר מופרדות בפסיקים, עם תווים כלליים לפי הצורך. הן מתווספות למסנן השם.</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>טקסט בתוך הקובץ...</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>מחבר, כותרת, מצלמה, אמן...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>מחפש במה שהקובץ אומר על עצמו: מחבר וכותרת של מסמכים ו-PDF, מצלמה ותאריך של תמונות, אמן ואלבום של מוזיקה. ללא הבחנה בין אותיות רישיות לקטנות.</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>ללא הגבלה</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>בתים</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>חיפוש בתיקיות משנה</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>כלול קבצים מוסתרים</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>כלול תיקיות</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>מציג גם תיקיות ששמן תואם. לא חל בחיפוש לפי תוכן, גודל, סיומת או מטא־נתונים.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>שימוש בביטוי רגולרי (שם, תוכן ומטא־נתונים)</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>בין</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>עצור</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>נתיב</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>שונה</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>שם (תווים כלליים):</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>סיומות:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>תוכן:</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>מטא־נתונים:</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>חיפוש ב:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>גודל:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>שונה:</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>מוכן</translation>
    </message>
    <message>
        <source>El tamaño mínimo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>הגודל המזערי „%1” אינו מספר שלם של בתים: יש לכתוב אותו בלי יחידה.</translation>
    </message>
    <message>
        <source>El tamaño máximo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>הגודל המרבי „%1” אינו מספר שלם של בתים: יש לכתוב אותו בלי יחידה.</translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>אין במה לחפש: הגדר הזו ריקה.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>מחפש...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>מחפש... נמצא %Ln</numerusform>
            <numerusform>מחפש... נמצאו %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>נעצר: תוצאה %Ln.</numerusform>
            <numerusform>נעצר: %Ln תוצאות.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>נמצאה תוצאה %Ln.</numerusform>
            <numerusform>נמצאו %Ln תוצאות.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>פתח</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>פתח באמצעות…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>הצג בתיקייה</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>גזור</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>העתק</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>העתק נתיב</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>העתק שם</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>העברה לאשפה</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>מחיקה לצמיתות</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>שנה שם</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>מאפיינים</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>לפתוח פריט %Ln בבת אחת?</numerusform>
            <numerusform>לפתוח %Ln פריטים בבת אחת?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>להעביר את „%1” לאשפה?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>להעביר פריט %Ln לאשפה?</numerusform>
            <numerusform>להעביר %Ln פריטים לאשפה?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::SettingsDialog</name>
    <message>
        <source>Carpetas</source>
        <translation>תיקיות</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>מסמכים</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>תמונות</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>שמע</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>וידאו</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>קבצים דחוסים</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>תוכניות ומשגרים</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>אחר</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>גדרות</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>מראה</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>הסתרה</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>כללים</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>סידורים</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>פריסה ארגונית</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>סמלים</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>יציאה מ־Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>שורת כותרת</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>גלויה תמיד</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>גלויה במעבר העכבר</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>מוסתרת</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>כותרת הגדרות:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>ללא כותרת, מזיזים את הגדר בגרירת הרקע שלה. לכל גדר יכולה להיות הגדרה משלה מהתפריט שלה.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>גדרות מקופלות</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>לחיצה כפולה על הכותרת מקפלת את הגדר עד שנשארת רק הכותרת.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>במעבר העכבר</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>בלחיצה על הכותרת</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>כשהעכבר נעצר מעליה</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>פרישה זמנית:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>המתנה:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>הצמדה בהזזה ובשינוי גודל</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>יישור לגדרות האחרות ולשולי המסך</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>פיקסלים</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>גדלי סמל</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>מרווח:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>הצמדה לרשת של</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>דפי שולחן עבודה</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>שימוש בכמה דפים של גדרות</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>מספר דפים:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>המתנה בקצה:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>כדי לעבור דף, גררו מקום ריק בשולחן העבודה בלחצן השמאלי עד הקצה השמאלי או הימני של המסך והמתינו רגע; אפשר גם לבחור אותו בתפריט שולחן העבודה, „דפים”. כל גדר בוחרת את הדף שלה מהתפריט שלה; היא יכולה להיות בכולם.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>כדי ליצור גדר, לחצו בלחצן הימני וגררו על שולחן העבודה, או בחרו „יצירת גדר כאן” בתפריט שולחן העבודה.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>קטן</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>בינוני</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>גדול</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>גדול מאוד</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>ענק</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>גודל הסמלים:</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Windows. Ecosistema Brindlewick.</source>
        <translation>מארגן סמלי שולחן עבודה ל־Windows. מערכת Brindlewick.</translation>
    </message>
    <message>
        <source>Banderas: dibujos simplificados hechos para Brindlewick Quorvane.</source>
        <translation>דגלים: איורים מפושטים שנעשו עבור Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>תמונת מצב שומרת את הגדרות, את תוכנן, את מיקומן בכל צירוף של מסכים ואת הכללים. בשחזור תמונת מצב, הסידור הנוכחי נשמר קודם, למקרה שתרצו לחזור אליו.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>שמירת תמונת מצב…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>שחזור</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>תמונת מצב</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>לשחזר את „%1”? הסידור הנוכחי נשמר קודם כתמונת מצב.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>למחוק את תמונת המצב „%1”?</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>מהסוג</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>בעל הסיומת</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>השם תואם ל</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>שונה לפני פחות מ־(ימים)</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>שונה לפני יותר מ־(ימים)</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>גדול מ־(KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>קטן מ־(KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>היעד מכיל</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>כל השאר</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>כל קובץ חדש בשולחן העבודה עובר לגדר של הכלל הראשון שהוא עונה עליו, מלמעלה למטה. „כל השאר” מקבל את מה שאינו עונה על אף כלל; כדאי להשאיר אותו אחרון.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>החלת הכללים על קבצים חדשים</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>פעיל</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>תנאי</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>גדר</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(ללא כותרת)</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(כל קובץ)</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>העלאה</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>הורדה</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>סידור שולחן העבודה עכשיו</translation>
    </message>
    <message>
        <source>Se ordenaron %1 íconos.</source>
        <translation>סודרו %1 סמלים.</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>צרו קודם גדר: הכללים שולחים קבצים לגדרות.</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>המראה הכללי של הגדרות ושל סמלי שולחן העבודה. כל גדר יכולה לשנות אותו מהתפריט שלה, «מראה הגדר…».</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>צבעים, גופנים וסמלים</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>החשכה קלה של שורת הכותרת</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>כרטיסיות</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>קלאסיות</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>מעוגלות</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>מפולחות</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>עם קו תחתון</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>סגנון:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>הצגת הצבע של כל כרטיסייה גם כשאינה פעילה</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>כדי ליצור כרטיסיות, גררו גדר בכותרת שלה ושחררו אותה על הכותרת של גדר אחרת.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>זיקית</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>מיזוג הסמלים ברקע והצגתם בבירור כשהעכבר מתקרב</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>נראות במנוחה:</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane (*.%1.json *.quorvane.json)</source>
        <translation>תצורת Brindlewick Quorvane (*.%1.json *.quorvane.json)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>ייצוא התצורה</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>ייצוא</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Reemplazarlo?</source>
        <translation>„%1” כבר קיים. להחליף אותו?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>החלפה</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>ייבוא תצורה</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>ייבוא</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>התצורה הנוכחית תוחלף (קודם היא נשמרת כתמונת מצב). להמשיך?</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>ייצוא וייבוא</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>קובץ יחיד עם כל התצורה: גדרות, סידורים, כללים ומראה. משמש להתקנת אותה תצורה בכמה מחשבים.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>ייצוא…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>ייבוא…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>תצורה מרכזית</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(אין)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>בחירה…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>טעינה בהפעלה מתוך:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Brindlewick Quorvane lo importa al iniciar.</source>
        <translation>אם הקובץ השתנה מאז הפעם הקודמת (למשל בתיקייה משותפת ברשת), Brindlewick Quorvane מייבא אותו בהפעלה.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>תבניות פריסה</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>נעולה: גדרות קבועות ותצורה נעולה</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>גמישה: גדרות קבועות, תצורה חופשית</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>חופשית: שום דבר לא נעול</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>החלה</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>להחיל את „%1”?</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>נעילה</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>נעילת התצורה (אי אפשר ליצור, לשנות או למחוק גדרות)</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>הפעלה</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>להפעיל את Brindlewick Quorvane עם הכניסה למערכת</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>פתיחת אשף הפתיחה</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>סמלי שולחן העבודה של %1</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>הסתרה מהירה</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>לחיצה כפולה על מקום ריק בשולחן העבודה מסתירה ומציגה שוב את הגדרות והסמלים</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>להסתיר רק את הגדרות ולהשאיר את הסמלים הבודדים גלויים</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>כדי שגדר או סמל יישארו תמיד גלויים, בחרו „להחריג מההסתרה המהירה” בתפריט שלהם.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>הסתרה אוטומטית</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>אף פעם</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>הסתרת גדרות וסמלים אחרי:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>להציג אותם שוב כשחוזרים להשתמש במחשב</translation>
    </message>
    <message>
        <source>No disponible: Brindlewick Quorvane se compiló sin KIdleTime (paquete kf6-kidletime-devel).</source>
        <translation>לא זמין: Brindlewick Quorvane נבנה ללא KIdleTime (חבילה kf6-kidletime-devel).</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>מבט מהיר</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>מביאה את הגדרות מעל החלונות הפתוחים. כדי לחזור, השתמשו באותו קיצור, ב־Esc או בלחיצה על מקום ריק.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>קיצור:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>החלפה: פעם אחת מביא, פעם נוספת מחזיר</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>כל עוד הוא לחוץ</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>מצב:</translation>
    </message>
    <message>
        <source>El atajo vale en todo Windows. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>הקיצור פועל בכל Windows. אם תוכנה אחרת כבר משתמשת בצירוף הזה, תקבלו הודעה כשתשנו אותו.</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ שולחן העבודה רשם צירוף אחר למבט המהיר: „%1”. משנים אותו בהגדרות שולחן העבודה, בדף של %2.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ שולחן העבודה כבר משתמש בצירוף הזה עבור „%1”: המבט המהיר לא יגיב אליו. בחרו צירוף אחר.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Brindlewick.</source>
        <translation>מארגן סמלי שולחן עבודה ל־Linux. מערכת Brindlewick.</translation>
    </message>
    <message>
        <source>Íconos propios del escritorio</source>
        <translation>הסמלים של שולחן העבודה עצמו</translation>
    </message>
    <message>
        <source>El atajo vale en todo el escritorio. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>הקיצור פועל בכל שולחן העבודה. אם תוכנה אחרת כבר משתמשת בצירוף הזה, תקבלו הודעה כשתשנו אותו.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>לא ניתן היה לייבא את „%1”. %2</translation>
    </message>
    <message>
        <source>«%1» no es un archivo normal; elija otro nombre.</source>
        <translation>„%1” אינו קובץ רגיל; בחרו שם אחר.</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %1)</source>
        <translation>שמירת תמונת מצב אוטומטית בכל יום (נשמרות %1 האחרונות)</translation>
    </message>
</context>
<context>
    <name>qv::ShellBackend</name>
    <message>
        <source>El escritorio de esta sesión no deja poner ventanas en la capa del escritorio, debajo de las demás. Brindlewick Quorvane se muestra en una ventana normal.</source>
        <translation>שולחן העבודה של הפעלה זו אינו מאפשר להניח חלונות בשכבת שולחן העבודה, מתחת לאחרים. Brindlewick Quorvane מוצג בחלון רגיל.</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>הקובץ גדול מדי</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>התוכן אינו אובייקט JSON</translation>
    </message>
    <message>
        <source>no se pudo crear la carpeta %1: %2</source>
        <translation>לא ניתן היה ליצור את התיקייה %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>הקובץ גדול מדי</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>התוכן אינו אובייקט JSON</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>לא ניתן היה להעביר את הקובץ הצידה (%1); הוא נשמר ללא שינוי</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>אין שם פנוי</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>לא ניתן היה לקרוא את הקובץ %1 או להעבירו הצידה; הוא לא יידרס</translation>
    </message>
    <message>
        <source>La configuración ocuparía %1 MiB, más de los %2 MiB que se pueden cargar.</source>
        <translation>התצורה הייתה תופסת %1 MiB, יותר מ־%2 MiB שאפשר לטעון.</translation>
    </message>
</context>
<context>
    <name>qv::WormholeDialog</name>
    <message>
        <source>Qué muestra el Burrowlink</source>
        <translation>מה ה־Burrowlink מציג</translation>
    </message>
    <message>
        <source>Crear un Burrowlink</source>
        <translation>יצירת Burrowlink</translation>
    </message>
    <message>
        <source>Burrowlink: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Burrowlink: מעין חור תולעת בחלל!… הוא מציג, בלי להעביר או להעתיק אותם, את הקבצים מסוג מסוים שנמצאים בכל תיקייה שבתיקייה האישית שלך.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>מה הוא מציג</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>קבצים מהקטגוריות האלה:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>קבצים בתבניות האלה:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>חיפוש תבנית</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>סופר את הקבצים בתיקייה האישית שלך…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>היכן הוא מחפש</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>בכל התיקייה האישית שלי</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>רק בתיקיות האלה:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>הוספה…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>לכלול תיקיות וקבצים מוסתרים</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>לכלול כוננים אחרים המעוגנים בתוך התיקייה האישית שלי</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>תיקיות שלא נסרקות:</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>הכול</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>להציג לכל היותר:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>יצירה</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>קבצים שנמצאו בתיקייה האישית שלך: %1</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>תיקייה לחיפוש</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>התיקייה חייבת להיות בתוך התיקייה האישית שלך.</translation>
    </message>
</context>
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir la entrada de inicio con la sesión.</source>
        <translation>לא ניתן היה לכתוב את רשומת ההפעלה עם ההתחברות.</translation>
    </message>
</context>
<context>
    <name>qv::desktop</name>
    <message>
        <source>No hay ningún programa instalado para abrir archivos.</source>
        <translation>לא מותקנת תוכנה לפתיחת קבצים.</translation>
    </message>
    <message>
        <source>El elemento ya no existe.</source>
        <translation>הפריט כבר לא קיים.</translation>
    </message>
    <message>
        <source>Ningún programa abre este tipo de archivo.</source>
        <translation>אין תוכנה שפותחת קבצים מסוג זה.</translation>
    </message>
    <message>
        <source>El programa que debía abrirlo falló.</source>
        <translation>התוכנה שהייתה אמורה לפתוח אותו נכשלה.</translation>
    </message>
    <message>
        <source>El gestor de archivos falló: %1</source>
        <translation>מנהל הקבצים נכשל: %1</translation>
    </message>
    <message>
        <source>El enlace apunta a «%1», que no existe.</source>
        <translation>הקישור מפנה אל „%1”, שאינו קיים.</translation>
    </message>
</context>
<context>
    <name>qv::fileio</name>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation>לא ניתן היה לכתוב את %1: %2</translation>
    </message>
    <message>
        <source>%1 no es un archivo normal</source>
        <translation>%1 אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>no se pudo leer %1: %2</source>
        <translation>לא ניתן היה לקרוא את %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::launcher</name>
    <message>
        <source>No se abre «%1»: es un lanzador que no es de confianza. Solo se abren los lanzadores instalados en el sistema y los archivos propios que son ejecutables por su dueño y que nadie más puede modificar.</source>
        <translation>‏„%1” לא נפתח: זהו משגר שאינו מהימן. נפתחים רק משגרים שמותקנים במערכת וקבצים שלך שניתנים להרצה בידי הבעלים שלהם ושאף אחד אחר לא יכול לשנות.</translation>
    </message>
    <message>
        <source>No se encuentra el programa «%1».</source>
        <translation>התוכנה „%1” לא נמצאה.</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>לא ניתן היה להפעיל את התוכנה „%1”.</translation>
    </message>
    <message>
        <source>El lanzador no indica ningún programa ni dirección que se pueda abrir.</source>
        <translation>המשגר אינו מציין תוכנה או כתובת שניתן לפתוח.</translation>
    </message>
    <message>
        <source>El lanzador apunta a algo que no existe: %1</source>
        <translation>המשגר מצביע על משהו שאינו קיים: %1</translation>
    </message>
    <message>
        <source>El lanzador apunta a otro lanzador («%1»), que no se abre desde aquí.</source>
        <translation>המשגר מצביע על משגר אחר („%1”), שאינו נפתח מכאן.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>אשפה</translation>
    </message>
    <message>
        <source>No se pudo escribir el registro para restaurarlo: %1</source>
        <translation>לא ניתן לכתוב את הרשומה הדרושה לשחזורו: %1</translation>
    </message>
    <message>
        <source>%1 no respondió</source>
        <translation>%1 לא הגיב</translation>
    </message>
    <message>
        <source>copia de seguridad no válida</source>
        <translation>גיבוי לא תקין</translation>
    </message>
    <message>
        <source>No hay papelera: no existe la carpeta %1.</source>
        <translation>אין סל מחזור: התיקייה %1 אינה קיימת.</translation>
    </message>
    <message>
        <source>No hay papelera que lo acoja; se dejó donde estaba.</source>
        <translation>אין סל מחזור שיקבל אותו; הוא נשאר במקומו.</translation>
    </message>
</context>
</TS>
