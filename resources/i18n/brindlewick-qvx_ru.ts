<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>Файл не является конфигурацией, экспортированной из Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>Это не обычный файл.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>Папка поиска не существует: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Недопустимое регулярное выражение в имени: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Недопустимое регулярное выражение в содержимом: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Недопустимое регулярное выражение в метаданных: %1</translation>
    </message>
    <message>
        <source>Patrón de nombre inválido: %1</source>
        <translation>Недопустимый шаблон имени: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Недопустимый список расширений: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>Минимальный размер больше максимального.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>Начальная дата позже конечной.</translation>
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
    <message>
        <source>Abrir la configuración.</source>
        <translation>Открыть настройки.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>Скрыть ограды и значки или снова показать их.</translation>
    </message>
    <message>
        <source>Cerrar Brindlewick Quorvane.</source>
        <translation>Закрыть Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>Поднять ограды поверх окон или вернуть их обратно (для назначения сочетанию клавиш рабочего стола).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>Экспортировать всю конфигурацию в файл.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>Импортировать экспортированную конфигурацию.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>Органайзер значков рабочего стола.</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>Сохранённая конфигурация была повреждена и отложена; Brindlewick Quorvane начинает с нуля.
%1</translation>
    </message>
    <message>
        <source>Cierre Brindlewick Quorvane para exportar o importar desde la línea de órdenes.</source>
        <translation>Закройте Brindlewick Quorvane, чтобы экспортировать или импортировать из командной строки.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>Не удалось экспортировать: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Brindlewick Quorvane.</source>
        <translation>Конфигурация импортирована. Она применится при следующем запуске Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Brindlewick Quorvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>Нет графического сеанса: Brindlewick Quorvane открывается на рабочем столе пользователя, а не через удалённое подключение (SSH) или из сценария.</translation>
    </message>
    <message>
        <source>no se pudo guardar la copia «%1» de la configuración actual (%2)</source>
        <translation>не удалось сохранить копию «%1» текущей конфигурации (%2)</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; sigue en su sitio sin cambios y Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>Сохранённую конфигурацию не удалось ни прочитать, ни отложить; она остаётся на месте без изменений, а Brindlewick Quorvane начинает с нуля.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer; se conserva y no se sobrescribe.
%1</source>
        <translation>Не удалось прочитать сохранённую конфигурацию; она сохраняется и не перезаписывается.
%1</translation>
    </message>
    <message>
        <source>No se pudo exportar: la configuración guardada no se pudo leer, y no se exporta la predeterminada en su lugar.</source>
        <translation>Не удалось экспортировать: сохранённую конфигурацию не удалось прочитать, а конфигурация по умолчанию вместо неё не экспортируется.</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ya está en marcha, pero no respondió a tiempo.</source>
        <translation>Brindlewick Quorvane уже запущен, но не ответил вовремя.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>Не удалось импортировать «%1». %2</translation>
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
    <name>qv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>Цвет фона:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>Непрозрачность фона:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>Цвет заголовка:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>Цвет текста заголовка:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>Интенсивность цвета:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>Насыщенность цвета:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>Контур:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>Показывать тонкий контур</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>Подписи значков:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>В несколько строк</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>В одну строку</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>Скрыты (видны при наведении мыши)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>Тонировать значки:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>Без тонирования</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>Одним цветом</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>Автоматически, по обоям</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>Цвет тонирования:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>Сила тонирования:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>Неон:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>Неоновые цвета со свечением</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>Как в общих</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>Шрифт интерфейса</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>Шрифт заголовка:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>Шрифт заголовка</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Размер значков:</translation>
    </message>
</context>
<context>
    <name>qv::ColorButton</name>
    <message>
        <source>Tomar un color de la pantalla</source>
        <translation>Взять цвет с экрана</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>Выбор цвета</translation>
    </message>
</context>
<context>
    <name>qv::Controller</name>
    <message>
        <source>Antes de importar</source>
        <translation>Перед импортом</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>Не удалось сохранить настройки: %1</translation>
    </message>
    <message>
        <source>Otro programa ya usa esa combinación de teclas. Elija otra para la vista rápida.</source>
        <translation>Это сочетание клавиш уже использует другая программа. Выберите другое для быстрого просмотра.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>Число использований</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Показать ограды и значки</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Скрыть ограды и значки</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Автоматическая</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>Быстрый просмотр: вывести ограды на передний план</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>Выйти из %1</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>Новая ограда</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>без названия</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>Удалить портал папки</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>Удалить портал папки «%1»?
Папка и её файлы остаются как есть; ни один файл не удаляется.</translation>
    </message>
    <message>
        <source>Borrar el Burrowlink</source>
        <translation>Удалить Burrowlink</translation>
    </message>
    <message>
        <source>¿Borrar el Burrowlink «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>Удалить Burrowlink «%1»?
Показанные в нём файлы остаются в своих папках; ни один файл не удаляется.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Удалить ограду</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>Удалить ограду «%1»?
Её значки вернутся на рабочий стол; ни один файл не удаляется.</translation>
    </message>
    <message>
        <source>No se pudo guardar la copia de seguridad de la disposición; no se cambió nada: %1</source>
        <translation>Не удалось сохранить резервную копию раскладки; ничего не изменено: %1</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>Перед восстановлением</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>Изображения и мультимедиа</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Не удалось переименовать</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>Имя «%1» недопустимо.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>Ненадёжная кнопка запуска</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>Кнопка запуска «%1» не отмечена как надёжная.
Запускайте её, только если знаете, откуда она.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>Доверять и запустить</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>Не удалось</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>Не удалось открыть «%1».</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Не удалось открыть</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Удалить навсегда</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Удалить «%1» навсегда?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>Удалить выбранные элементы (%1) навсегда?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>Это действие не проходит через корзину и не может быть отменено.</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades de «%1».</source>
        <translation>Не удалось показать свойства «%1».</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades</source>
        <translation>Не удалось показать свойства</translation>
    </message>
    <message>
        <source>Se cambia en la configuración, en la página «%1».</source>
        <translation>Изменить его можно в настройках, на странице «%1».</translation>
    </message>
</context>
<context>
    <name>qv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>Щёлкните правой кнопкой мыши по рабочему столу, чтобы открыть меню %1</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>Создать ограду здесь</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>Создать портал папки…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>Папка, которую покажет портал</translation>
    </message>
    <message>
        <source>Crear un Burrowlink…</source>
        <translation>Создать Burrowlink…</translation>
    </message>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>Настройки Brindlewick Quorvane заблокированы</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane…</source>
        <translation>Настройки Brindlewick Quorvane…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Выйти из Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>Упорядочить свободные значки</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>Упорядочить рабочий стол по правилам</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Страница %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>Добавить страницу</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Показать ограды и значки</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Скрыть ограды и значки</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>Рабочий стол %1</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Обои…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>Меню рабочего стола %1…</translation>
    </message>
    <message>
        <source>Escritorio del sistema</source>
        <translation>Рабочий стол системы</translation>
    </message>
    <message>
        <source>Menú propio del escritorio…</source>
        <translation>Собственное меню рабочего стола…</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio para abrir su propio menú</source>
        <translation>Щёлкните правой кнопкой мыши по рабочему столу, чтобы открыть его собственное меню</translation>
    </message>
</context>
<context>
    <name>qv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>Внешний вид «%1»</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>Изменения видны сразу. Всё, что отмечено «Как в общих», следует общим настройкам.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>Всё как в общих</translation>
    </message>
</context>
<context>
    <name>qv::FenceBody</name>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>В выбранных папках нет файлов этого типа.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <source>Renombrar separador</source>
        <translation>Переименовать разделитель</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>Убрать разделитель</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>Убрать из ограды</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Вставить</translation>
    </message>
</context>
<context>
    <name>qv::FenceWidget</name>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>Настройки Brindlewick Quorvane заблокированы</translation>
    </message>
    <message>
        <source>Renombrar el cerco</source>
        <translation>Переименовать ограду</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Сортировать по</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>Показывать как</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>Использовать общую настройку</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Всегда виден</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Виден при наведении мыши</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Скрыт</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>Внешний вид ограды…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>Разрешить вход во вложенные папки</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>Вернуться к папке портала</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Qué muestra el Burrowlink…</source>
        <translation>Что показывает Burrowlink…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>Добавить разделитель</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>Найти…</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>Переместить на экран</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>На всех страницах</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Страница %1</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>Отделить эту вкладку</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>Закрепить ограду</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Исключить из быстрого скрытия</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>Невидима до наведения мыши</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Удалить ограду</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>Удалить эту вкладку</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>без названия</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>Выделенное в «%1» (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>Портал папки «%1»: %2</translation>
    </message>
    <message>
        <source>Los archivos del Burrowlink «%1»</source>
        <translation>Файлы Burrowlink «%1»</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>Файлы и папки ограды «%1»</translation>
    </message>
</context>
<context>
    <name>qv::FileOps</name>
    <message>
        <source>No se pudo crear el enlace «%1».</source>
        <translation>Не удалось создать ссылку «%1».</translation>
    </message>
    <message>
        <source>«%1» es un archivo especial (tubería, socket o dispositivo) y no se puede copiar.</source>
        <translation>«%1» — специальный файл (канал, сокет или устройство), его нельзя скопировать.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>Не удалось создать папку «%1».</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>Нельзя поместить папку внутрь самой себя: %1</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original.</source>
        <translation>«%1» скопирован, но удалить оригинал не удалось.</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>Имя «%1» недопустимо.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>Элемент с именем «%1» уже существует.</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>Не удалось переименовать «%1».</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Не удалось удалить: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>Не удалось заменить «%1».</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.
¿Qué desea hacer?</source>
        <translation>На рабочем столе уже есть элемент с именем «%1».
Что вы хотите сделать?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>Сохранить оба</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>Поступить так же с остальными конфликтами</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>Невозможно</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>Перемещение на рабочий стол…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>Копирование на рабочий стол…</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>Возникли проблемы</translation>
    </message>
    <message>
        <source>No se pudo copiar «%1»: %2</source>
        <translation>Не удалось скопировать «%1»: %2</translation>
    </message>
    <message>
        <source>No se pudo leer la carpeta «%1»: %2</source>
        <translation>Не удалось прочитать папку «%1»: %2</translation>
    </message>
    <message>
        <source>«%1» no es una ruta absoluta.</source>
        <translation>«%1» не является абсолютным путём.</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera «%1»: %2</source>
        <translation>Не удалось переместить «%1» в корзину: %2</translation>
    </message>
</context>
<context>
    <name>qv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Bienvenido a Brindlewick Quorvane</source>
        <translation>Добро пожаловать в Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Brindlewick Quorvane раскладывает значки рабочего стола по оградам — областям с заголовком, которые можно перемещать, сворачивать и скрывать. Сначала выберите язык.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>Значки %1</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>Теперь Brindlewick Quorvane рисует все значки рабочего стола — в оградах и вне их. Если %1 продолжит показывать свои, они будут видны дважды.</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>Предлагаемые ограды</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Brindlewick Quorvane может создать четыре ограды — «Папки», «Документы», «Изображения и мультимедиа» и «Программы» — и разложить по ним то, что уже лежит на рабочем столе. Новые файлы будут попадать в свою ограду автоматически.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>Создать предлагаемые ограды и навести порядок на рабочем столе</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>Всё готово</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• Чтобы создать ограду, протяните по рабочему столу правой кнопкой мыши.
• Двойной щелчок по заголовку сворачивает ограду.
• Двойной щелчок по пустому месту рабочего стола скрывает и снова показывает ограды и значки.
• Настройки — в меню рабочего стола и в значке в системном лотке.</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>Запускать Brindlewick Quorvane вместе с сеансом</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio</source>
        <translation>Собственные значки рабочего стола</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si el escritorio sigue mostrando los suyos, se verán dos veces.</source>
        <translation>Теперь Brindlewick Quorvane рисует все значки рабочего стола — в оградах и вне их. Если рабочий стол продолжит показывать свои, они будут видны дважды.</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio (clic derecho en un espacio vacío). También se abre al iniciar Brindlewick Quorvane otra vez, por ejemplo desde el menú de aplicaciones.</source>
        <translation>• Чтобы создать ограду, протяните по рабочему столу правой кнопкой мыши.
• Двойной щелчок по заголовку сворачивает ограду.
• Двойной щелчок по пустому месту рабочего стола скрывает и снова показывает ограды и значки.
• Настройки — в меню рабочего стола (щелчок правой кнопкой по пустому месту). Они также открываются при повторном запуске Brindlewick Quorvane, например из меню приложений.</translation>
    </message>
</context>
<context>
    <name>qv::GlobalShortcuts</name>
    <message>
        <source>El atajo no funciona en esta sesión: el escritorio no ofrece atajos de teclado globales a los programas (el portal GlobalShortcuts), y en una sesión Wayland las teclas no llegan a un programa X11 mientras se usan otras ventanas. Puede asignar la orden «brindlewick-qvx --peek» a un atajo en la configuración del escritorio.</source>
        <translation>Сочетание клавиш не работает в этом сеансе: рабочий стол не предоставляет программам глобальных сочетаний клавиш (портал GlobalShortcuts), а в сеансе Wayland нажатия не доходят до программы X11, пока используются другие окна. Можно назначить команду «brindlewick-qvx --peek» сочетанию клавиш в настройках рабочего стола.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: esa tecla no se puede usar en un atajo global. Elija otra combinación.</source>
        <translation>Сочетание «%1» не назначено: эту клавишу нельзя использовать в глобальном сочетании. Выберите другое сочетание.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: otro programa ya usa esa combinación de teclas. Elija otra.</source>
        <translation>Сочетание «%1» не назначено: его уже использует другая программа. Выберите другое.</translation>
    </message>
</context>
<context>
    <name>qv::HelpWindow</name>
    <message numerus="yes">
        <source>%n resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%n результат. F3 — к следующему совпадению на странице.</numerusform>
            <numerusform>%n результата. F3 — к следующему совпадению на странице.</numerusform>
            <numerusform>%n результатов. F3 — к следующему совпадению на странице.</numerusform>
        </translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>«%1» в руководстве не найдено.</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>Начало руководства</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>Поиск по руководству…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>А–Я</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Результаты</translation>
    </message>
</context>
<context>
    <name>qv::ItemView</name>
    <message>
        <source>Papelera</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Открыть с помощью…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Переместить в корзину</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Удалить навсегда</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Исключить из быстрого скрытия</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Свойства</translation>
    </message>
</context>
<context>
    <name>qv::Messages</name>
    <message>
        <source>Aceptar</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>qv::NativeDesktop</name>
    <message>
        <source>Configuración de pantalla</source>
        <translation>Параметры экрана</translation>
    </message>
    <message>
        <source>Personalizar</source>
        <translation>Персонализация</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>Открыть терминал</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», elija «Escritorio» en lugar de «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>Щёлкните правой кнопкой мыши по рабочему столу и выберите «Настроить рабочий стол и обои…». В поле «Вариант» выберите «Рабочий стол» вместо «Просмотр папки» и нажмите «Применить».</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», vuelva a elegir «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>Щёлкните правой кнопкой мыши по рабочему столу и выберите «Настроить рабочий стол и обои…». В поле «Вариант» снова выберите «Просмотр папки» и нажмите «Применить».</translation>
    </message>
</context>
<context>
    <name>qv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>Готово, я изменил</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Brindlewick Quorvane está abierto</source>
        <translation>Скрывать значки %1, пока открыт Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane рисует все значки рабочего стола. Значки %1 вернутся сами, когда Brindlewick Quorvane закроется.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>%1 показывает свои значки под Brindlewick Quorvane: они будут видны дважды.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>Этот рабочий стол не рисует собственных значков: ничего менять не нужно.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 показывает свои значки под Brindlewick Quorvane. Лучше скрыть их, чтобы они не появлялись дважды.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>Скрыть значки %1</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>Значки %1 скрыты: Brindlewick Quorvane заменяет их.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>Снова показать значки %1</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>Не удалось узнать, показывает ли %1 свои значки.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>Не удалось внести изменение: %1</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio mientras Brindlewick Quorvane está abierto</source>
        <translation>Скрывать собственные значки рабочего стола, пока открыт Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los propios del escritorio vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane рисует все значки рабочего стола. Собственные значки рабочего стола вернутся сами, когда Brindlewick Quorvane закроется.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>Рабочий стол показывает свои значки под Brindlewick Quorvane: они будут видны дважды.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>Рабочий стол показывает свои значки под Brindlewick Quorvane. Лучше скрыть их, чтобы они не появлялись дважды.</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio</source>
        <translation>Скрыть собственные значки рабочего стола</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>Собственные значки рабочего стола скрыты: Brindlewick Quorvane заменяет их.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos propios del escritorio</source>
        <translation>Снова показать собственные значки рабочего стола</translation>
    </message>
    <message>
        <source>No se pudo consultar si el escritorio muestra sus propios íconos.</source>
        <translation>Не удалось узнать, показывает ли рабочий стол свои значки.</translation>
    </message>
</context>
<context>
    <name>qv::ProgramChooser</name>
    <message>
        <source>Abrir con</source>
        <translation>Открыть с помощью</translation>
    </message>
    <message>
        <source>Elija el programa que abre «%1»:</source>
        <translation>Выберите программу, которая откроет «%1»:</translation>
    </message>
    <message>
        <source>Usar siempre este programa para los archivos de tipo «%1»</source>
        <translation>Всегда открывать файлы типа «%1» этой программой</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Ningún programa instalado abre archivos de tipo «%1».</source>
        <translation>Ни одна установленная программа не открывает файлы типа «%1».</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1» como programa predeterminado.
%2</source>
        <translation>Не удалось сохранить «%1» как программу по умолчанию.
%2</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>Не удалось запустить программу «%1».</translation>
    </message>
    <message>
        <source>Ningún programa instalado dice que abre archivos de este tipo. Estos son todos los programas instalados.</source>
        <translation>Ни одна установленная программа не сообщает, что открывает файлы этого типа. Здесь перечислены все установленные программы.</translation>
    </message>
</context>
<context>
    <name>qv::SaveNotice</name>
    <message>
        <source>No se pudo guardar la configuración al salir; se pierden los cambios que no se guardaron: %1</source>
        <translation>Не удалось сохранить настройки при выходе; несохранённые изменения будут потеряны: %1</translation>
    </message>
</context>
<context>
    <name>qv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Поиск файлов</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Условия поиска</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Одно или несколько расширений через запятую, при необходимости с подстановочными знаками. Добавляются к фильтру по имени.</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Текст внутри файла...</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Автор, название, камера, исполнитель...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Ищет в том, что файл сообщает о себе: автор и название документов и PDF, камера и дата фотографий, исполнитель и альбом музыки. Регистр букв не учитывается.</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>без ограничения</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>Искать во вложенных папках</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Включать скрытые файлы</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Включать папки</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Показывает и папки с подходящим именем. Не действует при поиске по содержимому, размеру, расширению или метаданным.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Регулярное выражение (имя, содержимое и метаданные)</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>между</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Имя (шаблон):</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Расширения:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Содержимое:</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Метаданные:</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>Где искать:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Изменён:</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>El tamaño mínimo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>Минимальный размер «%1» не является целым числом байтов: укажите его без единицы измерения.</translation>
    </message>
    <message>
        <source>El tamaño máximo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>Максимальный размер «%1» не является целым числом байтов: укажите его без единицы измерения.</translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>Искать негде: эта ограда пуста.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Идёт поиск...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Идёт поиск... найден %Ln</numerusform>
            <numerusform>Идёт поиск... найдено %Ln</numerusform>
            <numerusform>Идёт поиск... найдено %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Остановлено: %Ln результат.</numerusform>
            <numerusform>Остановлено: %Ln результата.</numerusform>
            <numerusform>Остановлено: %Ln результатов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>Найден %Ln результат.</numerusform>
            <numerusform>Найдено %Ln результата.</numerusform>
            <numerusform>Найдено %Ln результатов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Открыть с помощью…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Копировать путь</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Переместить в корзину</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Удалить навсегда</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Свойства</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>Открыть %Ln элемент сразу?</numerusform>
            <numerusform>Открыть %Ln элемента сразу?</numerusform>
            <numerusform>Открыть %Ln элементов сразу?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>Переместить «%1» в корзину?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Переместить %Ln элемент в корзину?</numerusform>
            <numerusform>Переместить %Ln элемента в корзину?</numerusform>
            <numerusform>Переместить %Ln элементов в корзину?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::SettingsDialog</name>
    <message>
        <source>Carpetas</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>Архивы</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>Программы и ярлыки запуска</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>Ограды</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>Скрытие</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>Раскладки</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>Развёртывание</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Выйти из Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Всегда виден</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Виден при наведении мыши</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Скрыт</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>Заголовок оград:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>Без заголовка ограда перемещается перетаскиванием её фона. У каждой ограды может быть своя настройка в её меню.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>Свёрнутые ограды</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>Двойной щелчок по заголовку сворачивает ограду, оставляя только заголовок.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>При наведении мыши</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>При щелчке по заголовку</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>При задержке мыши над ней</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>Временно развернуть:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>Задержка:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>Привязка при перемещении и изменении размера</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>Выравнивать по другим оградам и краям экрана</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>пикселей</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>размеров значка</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>Отступ:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>Привязка к сетке с шагом</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>Страницы рабочего стола</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>Использовать несколько страниц оград</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>Количество страниц:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>Задержка у края:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>Чтобы сменить страницу, перетащите пустое место рабочего стола левой кнопкой к левому или правому краю экрана и подождите немного; её также можно выбрать в меню рабочего стола, «Страницы». Каждая ограда выбирает свою страницу в своём меню; она может быть на всех.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>Чтобы создать ограду, нажмите правую кнопку и протяните по рабочему столу или выберите «Создать ограду здесь» в меню рабочего стола.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>Маленький</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Большой</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>Очень большой</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>Огромный</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Размер значков:</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Windows. Ecosistema Brindlewick.</source>
        <translation>Органайзер значков рабочего стола для Windows. Экосистема Brindlewick.</translation>
    </message>
    <message>
        <source>Banderas: dibujos simplificados hechos para Brindlewick Quorvane.</source>
        <translation>Флаги: упрощённые рисунки, сделанные для Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>Снимок сохраняет ограды, их содержимое, их положение для каждого сочетания мониторов и правила. При восстановлении снимка текущая раскладка сначала сохраняется, на случай если вы захотите вернуться.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>Сохранить снимок…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>Восстановить «%1»? Текущая раскладка сначала сохранится как снимок.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>Удалить снимок «%1»?</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>Относится к типу</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>Имеет расширение</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>Имя соответствует</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>Изменён за последние (дней)</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>Не изменялся дольше (дней)</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>Размер больше (КиБ)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>Размер меньше (КиБ)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>Цель содержит</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>Всё остальное</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>Каждый новый файл на рабочем столе попадает в ограду первого правила, которому он соответствует, сверху вниз. «Всё остальное» получает то, что не подошло ни к одному; её лучше оставить последней.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>Применять правила к новым файлам</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>Ограда</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(без заголовка)</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(любой файл)</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>Упорядочить рабочий стол сейчас</translation>
    </message>
    <message>
        <source>Se ordenaron %1 íconos.</source>
        <translation>Упорядочено значков: %1.</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>Сначала создайте ограду: правила отправляют файлы в ограды.</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>Общий внешний вид оград и значков рабочего стола. Каждая ограда может изменить его в своём меню, «Внешний вид ограды…».</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>Цвета, шрифты и значки</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>Немного затемнять строку заголовка</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>Вкладки</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>Классические</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>Скруглённые</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>Сегментированные</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>Подчёркнутые</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Стиль:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>Показывать цвет каждой вкладки, даже неактивной</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>Чтобы создать вкладки, перетащите ограду за заголовок и отпустите её на заголовке другой.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>Хамелеон</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>Растворять значки в фоне и показывать чётко при приближении мыши</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>Видимость в покое:</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane (*.%1.json *.quorvane.json)</source>
        <translation>Конфигурация Brindlewick Quorvane (*.%1.json *.quorvane.json)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>Экспорт конфигурации</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Reemplazarlo?</source>
        <translation>«%1» уже существует. Заменить?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>Импорт конфигурации</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>Текущая конфигурация будет заменена (сначала она сохраняется как снимок). Продолжить?</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>Экспорт и импорт</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>Один файл со всей конфигурацией: ограды, раскладки, правила и оформление. Позволяет установить одну и ту же на нескольких ПК.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>Импорт…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>Центральная конфигурация</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>Загружать при запуске из:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Brindlewick Quorvane lo importa al iniciar.</source>
        <translation>Если файл изменился с прошлого раза (например, в общей сетевой папке), Brindlewick Quorvane импортирует его при запуске.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>Шаблоны развёртывания</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>Заблокированный: закреплённые ограды и заблокированная конфигурация</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>Гибкий: закреплённые ограды, свободная конфигурация</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>Свободный: ничего не заблокировано</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>Применить «%1»?</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>Заблокировать конфигурацию (нельзя создавать, изменять и удалять ограды)</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>Запускать Brindlewick Quorvane вместе с сеансом</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>Открыть мастер приветствия</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>Значки рабочего стола %1</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>Быстрое скрытие</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>Двойной щелчок по пустому месту рабочего стола скрывает и снова показывает ограды и значки</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>Скрывать только ограды, а свободные значки оставлять видимыми</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>Чтобы ограда или значок были видны всегда, выберите в их меню «Исключить из быстрого скрытия».</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>Автоматическое скрытие</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>Скрывать ограды и значки через:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>Снова показывать их, когда компьютером снова пользуются</translation>
    </message>
    <message>
        <source>No disponible: Brindlewick Quorvane se compiló sin KIdleTime (paquete kf6-kidletime-devel).</source>
        <translation>Недоступно: Brindlewick Quorvane собран без KIdleTime (пакет kf6-kidletime-devel).</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>Быстрый просмотр</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>Выводит ограды поверх открытых окон. Чтобы вернуться, нажмите то же сочетание, Esc или щёлкните по пустому месту.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>Сочетание клавиш:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>Переключение: первое нажатие выводит, второе возвращает</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>Пока клавиши удерживаются</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>El atajo vale en todo Windows. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>Сочетание действует во всей Windows. Если его уже использует другая программа, вы узнаете об этом при изменении.</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ Рабочий стол зарегистрировал для быстрого просмотра другое сочетание: «%1». Оно меняется в настройках рабочего стола, на странице %2.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ Рабочий стол уже использует это сочетание для «%1»: быстрый просмотр не будет на него реагировать. Выберите другое.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Brindlewick.</source>
        <translation>Органайзер значков рабочего стола для Linux. Экосистема Brindlewick.</translation>
    </message>
    <message>
        <source>Íconos propios del escritorio</source>
        <translation>Собственные значки рабочего стола</translation>
    </message>
    <message>
        <source>El atajo vale en todo el escritorio. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>Сочетание действует на всём рабочем столе. Если его уже использует другая программа, вы узнаете об этом при изменении.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>Не удалось импортировать «%1». %2</translation>
    </message>
    <message>
        <source>«%1» no es un archivo normal; elija otro nombre.</source>
        <translation>«%1» — не обычный файл; выберите другое имя.</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %1)</source>
        <translation>Сохранять автоматический снимок раз в день (хранятся последние %1)</translation>
    </message>
</context>
<context>
    <name>qv::ShellBackend</name>
    <message>
        <source>El escritorio de esta sesión no deja poner ventanas en la capa del escritorio, debajo de las demás. Brindlewick Quorvane se muestra en una ventana normal.</source>
        <translation>Рабочий стол этого сеанса не позволяет помещать окна в слой рабочего стола, под остальными. Brindlewick Quorvane показывается в обычном окне.</translation>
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
    <message>
        <source>no se pudo crear la carpeta %1: %2</source>
        <translation>не удалось создать папку %1: %2</translation>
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
    <message>
        <source>La configuración ocuparía %1 MiB, más de los %2 MiB que se pueden cargar.</source>
        <translation>Конфигурация заняла бы %1 МиБ — больше, чем %2 МиБ, которые можно загрузить.</translation>
    </message>
</context>
<context>
    <name>qv::WormholeDialog</name>
    <message>
        <source>Qué muestra el Burrowlink</source>
        <translation>Что показывает Burrowlink</translation>
    </message>
    <message>
        <source>Crear un Burrowlink</source>
        <translation>Создать Burrowlink</translation>
    </message>
    <message>
        <source>Burrowlink: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Burrowlink: что-то вроде космической кротовой норы!… Он показывает, не перемещая и не копируя, файлы одного вида из любой папки вашей домашней папки.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>Что показывать</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>Файлы этих категорий:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>Файлы этих форматов:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>Найти формат</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>Подсчёт файлов в вашей домашней папке…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>Где искать</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>Во всей моей домашней папке</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>Только в этих папках:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>Добавить…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>Включать скрытые папки и файлы</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>Включать другие диски, смонтированные в моей домашней папке</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>Папки, которые не просматриваются:</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>Показывать не более:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>Файлов в вашей домашней папке: %1</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>Папка для поиска</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>Папка должна находиться внутри вашей домашней папки.</translation>
    </message>
</context>
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir la entrada de inicio con la sesión.</source>
        <translation>Не удалось записать элемент автозапуска при входе в сеанс.</translation>
    </message>
</context>
<context>
    <name>qv::desktop</name>
    <message>
        <source>No hay ningún programa instalado para abrir archivos.</source>
        <translation>Не установлена ни одна программа для открытия файлов.</translation>
    </message>
    <message>
        <source>El elemento ya no existe.</source>
        <translation>Этот элемент больше не существует.</translation>
    </message>
    <message>
        <source>Ningún programa abre este tipo de archivo.</source>
        <translation>Нет программы, которая открывает файлы этого типа.</translation>
    </message>
    <message>
        <source>El programa que debía abrirlo falló.</source>
        <translation>Программа, которая должна была его открыть, завершилась с ошибкой.</translation>
    </message>
    <message>
        <source>El gestor de archivos falló: %1</source>
        <translation>Сбой файлового менеджера: %1</translation>
    </message>
    <message>
        <source>El enlace apunta a «%1», que no existe.</source>
        <translation>Ссылка указывает на несуществующий объект «%1».</translation>
    </message>
</context>
<context>
    <name>qv::fileio</name>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation>не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>%1 no es un archivo normal</source>
        <translation>%1 — не обычный файл</translation>
    </message>
    <message>
        <source>no se pudo leer %1: %2</source>
        <translation>не удалось прочитать %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::launcher</name>
    <message>
        <source>No se abre «%1»: es un lanzador que no es de confianza. Solo se abren los lanzadores instalados en el sistema y los archivos propios que son ejecutables por su dueño y que nadie más puede modificar.</source>
        <translation>«%1» не открыт: это ярлык запуска, которому нет доверия. Открываются только ярлыки, установленные в системе, и собственные файлы, исполняемые владельцем и недоступные для изменения никому другому.</translation>
    </message>
    <message>
        <source>No se encuentra el programa «%1».</source>
        <translation>Программа «%1» не найдена.</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>Не удалось запустить программу «%1».</translation>
    </message>
    <message>
        <source>El lanzador no indica ningún programa ni dirección que se pueda abrir.</source>
        <translation>Ярлык запуска не указывает ни программу, ни адрес, которые можно открыть.</translation>
    </message>
    <message>
        <source>El lanzador apunta a algo que no existe: %1</source>
        <translation>Ярлык запуска указывает на то, чего не существует: %1</translation>
    </message>
    <message>
        <source>El lanzador apunta a otro lanzador («%1»), que no se abre desde aquí.</source>
        <translation>Ярлык запуска указывает на другой ярлык («%1»), который отсюда не открывается.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>No se pudo escribir el registro para restaurarlo: %1</source>
        <translation>Не удалось записать сведения для восстановления: %1</translation>
    </message>
    <message>
        <source>%1 no respondió</source>
        <translation>%1 не ответил</translation>
    </message>
    <message>
        <source>copia de seguridad no válida</source>
        <translation>недопустимая резервная копия</translation>
    </message>
    <message>
        <source>No hay papelera: no existe la carpeta %1.</source>
        <translation>Корзины нет: папка %1 не существует.</translation>
    </message>
    <message>
        <source>No hay papelera que lo acoja; se dejó donde estaba.</source>
        <translation>Нет корзины, которая могла бы его принять; он оставлен на месте.</translation>
    </message>
</context>
</TS>
