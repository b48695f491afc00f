<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>이 파일은 Brindlewick Quorvane에서 내보낸 구성이 아닙니다.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>일반 파일이 아닙니다.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>검색 폴더가 없습니다: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>이름의 정규식이 올바르지 않습니다: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>내용의 정규식이 올바르지 않습니다: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>메타데이터의 정규식이 올바르지 않습니다: %1</translation>
    </message>
    <message>
        <source>Patrón de nombre inválido: %1</source>
        <translation>이름 패턴이 올바르지 않습니다: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>확장자 목록이 올바르지 않습니다: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>최소 크기가 최대 크기보다 큽니다.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>시작 날짜가 종료 날짜보다 늦습니다.</translation>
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
    <message>
        <source>Abrir la configuración.</source>
        <translation>설정을 엽니다.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>울타리와 아이콘을 숨기거나 다시 표시합니다.</translation>
    </message>
    <message>
        <source>Cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane을(를) 닫습니다.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>울타리를 창 위로 가져오거나 되돌립니다(데스크톱 바로 가기 키에 지정하는 용도).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>전체 구성을 파일로 내보냅니다.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>내보낸 구성을 가져옵니다.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>데스크톱 아이콘 정리 도구.</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>저장된 구성이 손상되어 따로 옮겨 두었습니다. Brindlewick Quorvane이(가) 처음부터 시작합니다.
%1</translation>
    </message>
    <message>
        <source>Cierre Brindlewick Quorvane para exportar o importar desde la línea de órdenes.</source>
        <translation>명령줄에서 내보내거나 가져오려면 Brindlewick Quorvane을(를) 닫으십시오.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>내보낼 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Brindlewick Quorvane.</source>
        <translation>구성을 가져왔습니다. 다음에 Brindlewick Quorvane을(를) 열 때 적용됩니다.</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Brindlewick Quorvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>그래픽 세션이 없습니다: Brindlewick Quorvane은(는) 사용자의 데스크톱에서 열리며, 원격 연결(SSH)이나 스크립트에서는 열리지 않습니다.</translation>
    </message>
    <message>
        <source>no se pudo guardar la copia «%1» de la configuración actual (%2)</source>
        <translation>현재 구성의 사본 “%1”을(를) 저장할 수 없습니다(%2)</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; sigue en su sitio sin cambios y Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>저장된 구성을 읽을 수도, 따로 옮겨 둘 수도 없었습니다. 구성은 그대로 남아 있으며 Brindlewick Quorvane은 처음부터 시작합니다.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer; se conserva y no se sobrescribe.
%1</source>
        <translation>저장된 구성을 읽을 수 없었습니다. 구성은 보존되며 덮어쓰지 않습니다.
%1</translation>
    </message>
    <message>
        <source>No se pudo exportar: la configuración guardada no se pudo leer, y no se exporta la predeterminada en su lugar.</source>
        <translation>내보낼 수 없습니다: 저장된 구성을 읽을 수 없었으며, 그 대신 기본 구성을 내보내지 않습니다.</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ya está en marcha, pero no respondió a tiempo.</source>
        <translation>Brindlewick Quorvane이(가) 이미 실행 중이지만 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>“%1”을(를) 가져올 수 없습니다. %2</translation>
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
    <name>qv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>배경 색:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>배경 불투명도:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>제목 색:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>제목 글자 색:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>색 강도:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>색 채도:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>윤곽선:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>얇은 윤곽선 표시</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>아이콘 이름:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>여러 줄로</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>한 줄로</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>숨김 (마우스를 올리면 보임)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>아이콘 색조:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>색조 없음</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>한 가지 색으로</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>자동, 바탕화면 배경에 따라</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>색조 색:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>색조 강도:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>네온:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>빛나는 네온 색</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>일반 설정과 같음</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>인터페이스 글꼴</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>제목 글꼴:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>제목 글꼴</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>아이콘 크기:</translation>
    </message>
</context>
<context>
    <name>qv::ColorButton</name>
    <message>
        <source>Tomar un color de la pantalla</source>
        <translation>화면에서 색 가져오기</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>색 선택</translation>
    </message>
</context>
<context>
    <name>qv::Controller</name>
    <message>
        <source>Antes de importar</source>
        <translation>가져오기 전</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>구성을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Otro programa ya usa esa combinación de teclas. Elija otra para la vista rápida.</source>
        <translation>다른 프로그램이 이미 그 키 조합을 사용하고 있습니다. 빠른 보기에 쓸 다른 조합을 고르세요.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>사용 횟수</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>울타리와 아이콘 표시</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>울타리와 아이콘 숨기기</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>빠른 보기: 울타리를 맨 앞으로 가져오기</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>%1 종료</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>새 울타리</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>폴더 포털 삭제</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>폴더 포털 “%1”을(를) 삭제할까요?
폴더와 그 안의 파일은 그대로 남으며, 어떤 파일도 삭제되지 않습니다.</translation>
    </message>
    <message>
        <source>Borrar el Burrowlink</source>
        <translation>Burrowlink 삭제</translation>
    </message>
    <message>
        <source>¿Borrar el Burrowlink «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>Burrowlink “%1”을(를) 삭제할까요?
표시된 파일은 각자의 폴더에 그대로 남으며, 어떤 파일도 삭제되지 않습니다.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>울타리 삭제</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>울타리 “%1”을(를) 삭제할까요?
아이콘은 바탕 화면으로 돌아가며, 어떤 파일도 삭제되지 않습니다.</translation>
    </message>
    <message>
        <source>No se pudo guardar la copia de seguridad de la disposición; no se cambió nada: %1</source>
        <translation>레이아웃 백업을 저장할 수 없어 아무것도 바꾸지 않았습니다: %1</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>복원 전</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>이미지와 멀티미디어</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>이름을 바꿀 수 없음</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>이름 “%1”은(는) 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>신뢰할 수 없는 실행기</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>실행기 “%1”은(는) 신뢰할 수 있는 것으로 표시되어 있지 않습니다.
출처를 아는 경우에만 실행하세요.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>신뢰하고 실행</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>할 수 없음</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>“%1”을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>열 수 없음</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>영구 삭제</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>“%1”을(를) 영구 삭제할까요?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>선택한 항목(%1)을 영구 삭제할까요?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>이 작업은 휴지통을 거치지 않으며 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades de «%1».</source>
        <translation>“%1”의 속성을 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades</source>
        <translation>속성을 표시할 수 없음</translation>
    </message>
    <message>
        <source>Se cambia en la configuración, en la página «%1».</source>
        <translation>설정의 “%1” 페이지에서 바꿀 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>qv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>바탕 화면을 마우스 오른쪽 버튼으로 클릭하여 %1 메뉴를 여세요</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>여기에 울타리 만들기</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>폴더 포털 만들기…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>포털에 표시할 폴더</translation>
    </message>
    <message>
        <source>Crear un Burrowlink…</source>
        <translation>Burrowlink 만들기…</translation>
    </message>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>Brindlewick Quorvane 구성이 잠겨 있습니다</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane…</source>
        <translation>Brindlewick Quorvane 설정…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Brindlewick Quorvane 종료</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>낱개 아이콘 정렬</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>규칙으로 바탕 화면 정리</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>%1페이지</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>페이지 추가</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>울타리와 아이콘 표시</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>울타리와 아이콘 숨기기</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>%1 바탕 화면</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>배경 화면…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>%1 바탕 화면 메뉴…</translation>
    </message>
    <message>
        <source>Escritorio del sistema</source>
        <translation>시스템 바탕 화면</translation>
    </message>
    <message>
        <source>Menú propio del escritorio…</source>
        <translation>바탕 화면 자체 메뉴…</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio para abrir su propio menú</source>
        <translation>바탕 화면을 마우스 오른쪽 버튼으로 클릭하여 바탕 화면 자체 메뉴를 여세요</translation>
    </message>
</context>
<context>
    <name>qv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>“%1”의 모양</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>변경 사항은 바로 보입니다. “일반 설정과 같음”으로 표시된 항목은 일반 설정을 따릅니다.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>모두 일반 설정과 같게</translation>
    </message>
</context>
<context>
    <name>qv::FenceBody</name>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>선택한 폴더에 이 종류의 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>찾는 중…</translation>
    </message>
    <message>
        <source>Renombrar separador</source>
        <translation>구분선 이름 바꾸기</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>구분선</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>텍스트:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>구분선 제거</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>울타리에서 꺼내기</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>붙여넣기</translation>
    </message>
</context>
<context>
    <name>qv::FenceWidget</name>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>Brindlewick Quorvane 구성이 잠겨 있습니다</translation>
    </message>
    <message>
        <source>Renombrar el cerco</source>
        <translation>울타리 이름 바꾸기</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>정렬 기준</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>보기 형식</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>일반 설정 사용</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>항상 표시</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>마우스를 올리면 표시</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>숨김</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>울타리 모양…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>펼치기</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>접기</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>하위 폴더로 들어가기 허용</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>포털 폴더로 돌아가기</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Qué muestra el Burrowlink…</source>
        <translation>Burrowlink에 표시할 항목…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>구분선 추가</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>검색…</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>화면으로 이동</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>모든 페이지에</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>%1페이지</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>이 탭 분리</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>울타리 잠그기</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>빠른 숨기기에서 제외</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>마우스를 올릴 때까지 숨김</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>울타리 삭제</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>이 탭 삭제</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>“%1”에서 선택한 항목(%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>폴더 포털 “%1”: %2</translation>
    </message>
    <message>
        <source>Los archivos del Burrowlink «%1»</source>
        <translation>Burrowlink “%1”의 파일</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>울타리 “%1”의 파일과 폴더</translation>
    </message>
</context>
<context>
    <name>qv::FileOps</name>
    <message>
        <source>No se pudo crear el enlace «%1».</source>
        <translation>링크 &quot;%1&quot;을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>«%1» es un archivo especial (tubería, socket o dispositivo) y no se puede copiar.</source>
        <translation>&quot;%1&quot;은(는) 특수 파일(파이프, 소켓 또는 장치)이므로 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>폴더 &quot;%1&quot;을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>폴더를 자기 자신 안으로 옮길 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original.</source>
        <translation>&quot;%1&quot;을(를) 복사했지만 원본을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>이름 &quot;%1&quot;은(는) 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>&quot;%1&quot;(이)라는 이름의 항목이 이미 있습니다.</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>&quot;%1&quot;의 이름을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>삭제할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>&quot;%1&quot;을(를) 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>파일이 이미 있습니다</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.
¿Qué desea hacer?</source>
        <translation>바탕 화면에 &quot;%1&quot;(이)라는 이름의 항목이 이미 있습니다.
어떻게 하시겠습니까?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>둘 다 유지</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>나머지 충돌에도 똑같이 적용</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>할 수 없음</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>바탕 화면으로 이동하는 중…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>바탕 화면으로 복사하는 중…</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>문제가 발생했습니다</translation>
    </message>
    <message>
        <source>No se pudo copiar «%1»: %2</source>
        <translation>“%1”을(를) 복사할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>No se pudo leer la carpeta «%1»: %2</source>
        <translation>폴더 “%1”을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>«%1» no es una ruta absoluta.</source>
        <translation>“%1”은(는) 절대 경로가 아닙니다.</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera «%1»: %2</source>
        <translation>“%1”을(를) 휴지통으로 보낼 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>qv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>Bienvenido a Brindlewick Quorvane</source>
        <translation>Brindlewick Quorvane에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Brindlewick Quorvane는 바탕 화면 아이콘을 울타리에 정리합니다. 울타리는 제목이 있는 영역으로, 옮기고 접고 숨길 수 있습니다. 먼저 언어를 선택하세요.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>%1의 아이콘</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>이제부터 Brindlewick Quorvane가 울타리 안팎의 모든 바탕 화면 아이콘을 그립니다. %1이(가) 계속 자체 아이콘을 표시하면 아이콘이 두 번 보입니다.</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>추천 울타리</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Brindlewick Quorvane는 폴더, 문서, 이미지 및 멀티미디어, 프로그램의 네 울타리를 만들고 바탕 화면에 이미 있는 항목을 그 안에 배치할 수 있습니다. 새 파일은 자동으로 해당 울타리에 들어갑니다.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>추천 울타리를 만들고 바탕 화면 정리</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>모두 준비되었습니다</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• 울타리를 만들려면 바탕 화면에서 마우스 오른쪽 버튼으로 끄세요.
• 제목을 두 번 클릭하면 울타리가 접힙니다.
• 바탕 화면의 빈 곳을 두 번 클릭하면 울타리와 아이콘이 숨겨지고 다시 나타납니다.
• 설정은 바탕 화면 메뉴와 시스템 트레이 아이콘에 있습니다.</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>세션과 함께 Brindlewick Quorvane 시작</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio</source>
        <translation>바탕 화면 자체 아이콘</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si el escritorio sigue mostrando los suyos, se verán dos veces.</source>
        <translation>이제부터 Brindlewick Quorvane가 울타리 안팎의 모든 바탕 화면 아이콘을 그립니다. 바탕 화면이 계속 자체 아이콘을 표시하면 아이콘이 두 번 보입니다.</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio (clic derecho en un espacio vacío). También se abre al iniciar Brindlewick Quorvane otra vez, por ejemplo desde el menú de aplicaciones.</source>
        <translation>• 울타리를 만들려면 바탕 화면에서 마우스 오른쪽 버튼으로 끄세요.
• 제목을 두 번 클릭하면 울타리가 접힙니다.
• 바탕 화면의 빈 곳을 두 번 클릭하면 울타리와 아이콘이 숨겨지고 다시 나타납니다.
• 설정은 바탕 화면 메뉴(빈 곳을 마우스 오른쪽 버튼으로 클릭)에 있습니다. 응용 프로그램 메뉴 등에서 Brindlewick Quorvane을 다시 시작해도 열립니다.</translation>
    </message>
</context>
<context>
    <name>qv::GlobalShortcuts</name>
    <message>
        <source>El atajo no funciona en esta sesión: el escritorio no ofrece atajos de teclado globales a los programas (el portal GlobalShortcuts), y en una sesión Wayland las teclas no llegan a un programa X11 mientras se usan otras ventanas. Puede asignar la orden «brindlewick-qvx --peek» a un atajo en la configuración del escritorio.</source>
        <translation>이 세션에서는 단축키가 작동하지 않습니다. 데스크톱이 프로그램에 전역 키보드 단축키(GlobalShortcuts 포털)를 제공하지 않으며, Wayland 세션에서는 다른 창을 사용하는 동안 키가 X11 프로그램에 전달되지 않습니다. 데스크톱 설정에서 “brindlewick-qvx --peek” 명령을 단축키에 지정할 수 있습니다.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: esa tecla no se puede usar en un atajo global. Elija otra combinación.</source>
        <translation>바로 가기 키 “%1”이(가) 지정되지 않았습니다. 그 키는 전역 바로 가기 키에 쓸 수 없습니다. 다른 조합을 고르세요.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: otro programa ya usa esa combinación de teclas. Elija otra.</source>
        <translation>바로 가기 키 “%1”이(가) 지정되지 않았습니다. 다른 프로그램이 이미 그 키 조합을 사용하고 있습니다. 다른 조합을 고르세요.</translation>
    </message>
</context>
<context>
    <name>qv::HelpWindow</name>
    <message numerus="yes">
        <source>%n resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>결과 %n개. F3 키로 페이지의 다음 일치 항목으로 이동합니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>설명서에서 ‘%1’을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>설명서 처음</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>설명서 검색…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>목차</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>ㄱ–ㅎ</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>결과</translation>
    </message>
</context>
<context>
    <name>qv::ItemView</name>
    <message>
        <source>Papelera</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>연결 프로그램…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>영구 삭제</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>빠른 숨기기에서 제외</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>속성</translation>
    </message>
</context>
<context>
    <name>qv::Messages</name>
    <message>
        <source>Aceptar</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>qv::NativeDesktop</name>
    <message>
        <source>Configuración de pantalla</source>
        <translation>디스플레이 설정</translation>
    </message>
    <message>
        <source>Personalizar</source>
        <translation>개인 설정</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>터미널 열기</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», elija «Escritorio» en lugar de «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>바탕 화면을 마우스 오른쪽 단추로 클릭하고 &quot;바탕 화면 및 배경 그림 설정…&quot;을 선택하십시오. &quot;레이아웃&quot;에서 &quot;폴더 보기&quot; 대신 &quot;바탕 화면&quot;을 선택하고 &quot;적용&quot;을 누르십시오.</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», vuelva a elegir «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>바탕 화면을 마우스 오른쪽 단추로 클릭하고 &quot;바탕 화면 및 배경 그림 설정…&quot;을 선택하십시오. &quot;레이아웃&quot;에서 다시 &quot;폴더 보기&quot;를 선택하고 &quot;적용&quot;을 누르십시오.</translation>
    </message>
</context>
<context>
    <name>qv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>완료, 변경했습니다</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Brindlewick Quorvane está abierto</source>
        <translation>Brindlewick Quorvane가 열려 있는 동안 %1의 아이콘 숨기기</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane가 모든 바탕 화면 아이콘을 그립니다. %1의 아이콘은 Brindlewick Quorvane를 닫으면 저절로 돌아옵니다.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>%1이(가) Brindlewick Quorvane 아래에 자체 아이콘을 표시합니다. 아이콘이 두 번 보입니다.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>이 바탕 화면은 자체 아이콘을 그리지 않습니다. 바꿀 것이 없습니다.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1이(가) Brindlewick Quorvane 아래에 자체 아이콘을 표시합니다. 두 번 보이지 않도록 숨기는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>%1의 아이콘 숨기기</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>%1의 아이콘이 숨겨져 있습니다. Brindlewick Quorvane가 대신합니다.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>%1의 아이콘 다시 표시</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>%1이(가) 자체 아이콘을 표시하는지 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>변경하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio mientras Brindlewick Quorvane está abierto</source>
        <translation>Brindlewick Quorvane가 열려 있는 동안 바탕 화면 자체 아이콘 숨기기</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los propios del escritorio vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane가 모든 바탕 화면 아이콘을 그립니다. 바탕 화면 자체 아이콘은 Brindlewick Quorvane를 닫으면 저절로 돌아옵니다.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>바탕 화면이 Brindlewick Quorvane 아래에 자체 아이콘을 표시합니다. 아이콘이 두 번 보입니다.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>바탕 화면이 Brindlewick Quorvane 아래에 자체 아이콘을 표시합니다. 두 번 보이지 않도록 숨기는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio</source>
        <translation>바탕 화면 자체 아이콘 숨기기</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>바탕 화면 자체 아이콘이 숨겨져 있습니다. Brindlewick Quorvane가 대신합니다.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos propios del escritorio</source>
        <translation>바탕 화면 자체 아이콘 다시 표시</translation>
    </message>
    <message>
        <source>No se pudo consultar si el escritorio muestra sus propios íconos.</source>
        <translation>바탕 화면이 자체 아이콘을 표시하는지 확인할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>qv::ProgramChooser</name>
    <message>
        <source>Abrir con</source>
        <translation>연결 프로그램</translation>
    </message>
    <message>
        <source>Elija el programa que abre «%1»:</source>
        <translation>“%1”을(를) 열 프로그램을 선택하세요:</translation>
    </message>
    <message>
        <source>Usar siempre este programa para los archivos de tipo «%1»</source>
        <translation>“%1” 형식의 파일에는 항상 이 프로그램 사용</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Ningún programa instalado abre archivos de tipo «%1».</source>
        <translation>“%1” 형식의 파일을 여는 프로그램이 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1» como programa predeterminado.
%2</source>
        <translation>“%1”을(를) 기본 프로그램으로 저장할 수 없습니다.
%2</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>프로그램 “%1”을(를) 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Ningún programa instalado dice que abre archivos de este tipo. Estos son todos los programas instalados.</source>
        <translation>이 형식의 파일을 연다고 밝힌 설치된 프로그램이 없습니다. 설치된 모든 프로그램을 표시합니다.</translation>
    </message>
</context>
<context>
    <name>qv::SaveNotice</name>
    <message>
        <source>No se pudo guardar la configuración al salir; se pierden los cambios que no se guardaron: %1</source>
        <translation>종료할 때 구성을 저장할 수 없습니다. 저장되지 않은 변경 사항은 사라집니다: %1</translation>
    </message>
</context>
<context>
    <name>qv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>파일 찾기</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>검색 조건</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  photo_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>쉼표로 구분한 하나 이상의 확장자이며, 필요하면 와일드카드를 쓸 수 있습니다. 이름 필터에 더해 적용됩니다.</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>파일 안의 텍스트...</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>작성자, 제목, 카메라, 아티스트...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>파일이 스스로에 대해 담고 있는 정보에서 찾습니다: 문서와 PDF의 작성자와 제목, 사진의 카메라와 날짜, 음악의 아티스트와 앨범. 대소문자를 구분하지 않습니다.</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>제한 없음</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>바이트</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>하위 폴더에서 찾기</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>숨김 파일 포함</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>폴더 포함</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>이름이 일치하는 폴더도 표시합니다. 내용, 크기, 확장자 또는 메타데이터로 찾을 때는 적용되지 않습니다.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>정규 표현식 사용(이름, 내용, 메타데이터)</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>기간</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>이름(와일드카드):</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>확장자:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>내용:</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>메타데이터:</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>찾을 위치:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>수정한 날짜:</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>El tamaño mínimo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>최소 크기 “%1”은(는) 정수 바이트 수가 아닙니다. 단위 없이 입력하십시오.</translation>
    </message>
    <message>
        <source>El tamaño máximo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>최대 크기 “%1”은(는) 정수 바이트 수가 아닙니다. 단위 없이 입력하십시오.</translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>찾을 대상이 없습니다. 이 울타리는 비어 있습니다.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>찾는 중...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>찾는 중... %Ln개 찾음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>중지됨: 결과 %Ln개.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>결과 %Ln개를 찾았습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>다른 프로그램으로 열기…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>경로 복사</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>이름 복사</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>영구 삭제</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>속성</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>항목 %Ln개를 한꺼번에 여시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>“%1”을(를) 휴지통으로 이동하시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>항목 %Ln개를 휴지통으로 이동하시겠습니까?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::SettingsDialog</name>
    <message>
        <source>Carpetas</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>압축 파일</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>프로그램 및 실행기</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>울타리</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>규칙</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>배포</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Brindlewick Quorvane 종료</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>제목 표시줄</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>항상 표시</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>마우스를 올리면 표시</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>숨김</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>울타리 제목:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>제목이 없으면 배경을 끌어서 울타리를 옮깁니다. 각 울타리는 자체 메뉴에서 따로 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>접힌 울타리</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>제목을 두 번 클릭하면 제목만 남도록 울타리를 접습니다.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>마우스를 올리면</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>제목을 클릭하면</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>마우스를 위에 멈추면</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>잠시 펼치기:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>대기 시간:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>이동 및 크기 조정 시 맞춤</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>다른 울타리와 화면 가장자리에 맞추기</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>아이콘 크기</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>간격:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>다음 간격의 격자에 맞추기:</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>바탕 화면 페이지</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>여러 울타리 페이지 사용</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>페이지 수:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>가장자리 대기 시간:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>페이지를 바꾸려면 바탕 화면의 빈 곳을 왼쪽 버튼으로 화면 왼쪽이나 오른쪽 가장자리까지 끌고 잠시 기다리십시오. 바탕 화면 메뉴의 “페이지”에서 고를 수도 있습니다. 각 울타리는 자체 메뉴에서 페이지를 고르며, 모든 페이지에 있을 수도 있습니다.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>울타리를 만들려면 바탕 화면에서 오른쪽 버튼을 누른 채 끌거나, 바탕 화면 메뉴에서 “여기에 울타리 만들기”를 고르십시오.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>매우 크게</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>아주 크게</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>아이콘 크기:</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Windows. Ecosistema Brindlewick.</source>
        <translation>Windows용 바탕 화면 아이콘 정리 도구. Brindlewick 생태계.</translation>
    </message>
    <message>
        <source>Banderas: dibujos simplificados hechos para Brindlewick Quorvane.</source>
        <translation>국기: Brindlewick Quorvane을 위해 만든 단순화한 그림.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>스냅숏은 울타리와 그 내용, 모니터 조합마다의 위치, 규칙을 저장합니다. 스냅숏을 복원하면 되돌아갈 수 있도록 현재 레이아웃을 먼저 저장합니다.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>스냅숏 저장…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>스냅숏</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>“%1”을(를) 복원할까요? 현재 레이아웃을 먼저 스냅숏으로 저장합니다.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>스냅숏 “%1”을(를) 삭제할까요?</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>종류가</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>확장자가</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>이름이 다음과 일치</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>수정한 지 (일) 미만</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>수정한 지 (일) 초과</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>크기가 (KiB) 초과</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>크기가 (KiB) 미만</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>대상에 다음 포함</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>나머지 전부</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>바탕 화면의 새 파일은 위에서 아래로 처음 맞는 규칙의 울타리로 갑니다. “나머지 전부”는 어느 규칙에도 맞지 않는 파일을 받으므로 맨 마지막에 두는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>새 파일에 규칙 적용</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>조건</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>울타리</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(제목 없음)</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(모든 파일)</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>지금 바탕 화면 정리</translation>
    </message>
    <message>
        <source>Se ordenaron %1 íconos.</source>
        <translation>아이콘 %1개를 정리했습니다.</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>먼저 울타리를 만드십시오. 규칙은 파일을 울타리로 보냅니다.</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>울타리와 바탕화면 아이콘의 일반 모양입니다. 각 울타리는 메뉴의 “울타리 모양…”에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>색, 글꼴 및 아이콘</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>제목 표시줄을 약간 어둡게</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>클래식</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>둥근 모양</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>세그먼트</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>스타일:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>활성화되지 않은 탭도 색 표시</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>탭을 만들려면 울타리의 제목을 끌어 다른 울타리의 제목 위에 놓으세요.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>카멜레온</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>아이콘을 배경에 녹이고 마우스가 가까이 오면 선명하게 표시</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>대기 중 가시성:</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane (*.%1.json *.quorvane.json)</source>
        <translation>Brindlewick Quorvane 구성 (*.%1.json *.quorvane.json)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>구성 내보내기</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Reemplazarlo?</source>
        <translation>“%1”이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>구성 가져오기</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>현재 구성이 바뀝니다(먼저 스냅숏으로 저장됩니다). 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>내보내기 및 가져오기</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>전체 구성(울타리, 레이아웃, 규칙, 모양)을 담은 파일 하나입니다. 여러 PC에 같은 구성을 설치할 때 씁니다.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>내보내기…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>가져오기…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>중앙 구성</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(없음)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>시작할 때 불러올 위치:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Brindlewick Quorvane lo importa al iniciar.</source>
        <translation>파일이 지난번 이후 바뀌었으면(예: 네트워크 공유 폴더에서) Brindlewick Quorvane가 시작할 때 가져옵니다.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>배포 템플릿</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>잠금: 고정된 울타리와 잠긴 구성</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>유연: 고정된 울타리, 자유로운 구성</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>자유: 잠금 없음</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>“%1”을(를) 적용하시겠습니까?</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>구성 잠그기(울타리를 만들거나 바꾸거나 지울 수 없음)</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>세션과 함께 Brindlewick Quorvane 시작</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>환영 마법사 열기</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>%1의 바탕 화면 아이콘</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>빠른 숨기기</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>바탕 화면의 빈 곳을 두 번 클릭하면 울타리와 아이콘을 숨기고 다시 표시</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>울타리만 숨기고 낱개 아이콘은 표시</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>울타리나 아이콘을 항상 보이게 하려면 해당 메뉴에서 “빠른 숨기기에서 제외”를 선택하세요.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>자동 숨기기</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>울타리와 아이콘 숨기기까지:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>컴퓨터를 다시 사용하면 다시 표시</translation>
    </message>
    <message>
        <source>No disponible: Brindlewick Quorvane se compiló sin KIdleTime (paquete kf6-kidletime-devel).</source>
        <translation>사용할 수 없음: Brindlewick Quorvane가 KIdleTime 없이 빌드되었습니다(패키지 kf6-kidletime-devel).</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>빠른 보기</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>울타리를 열린 창 위로 가져옵니다. 돌아가려면 같은 바로 가기 키, Esc 또는 빈 곳 클릭을 사용하세요.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>바로 가기 키:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>전환: 한 번 누르면 가져오고 다시 누르면 되돌림</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>누르고 있는 동안</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>모드:</translation>
    </message>
    <message>
        <source>El atajo vale en todo Windows. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>바로 가기 키는 Windows 전체에서 작동합니다. 다른 프로그램이 이미 그 조합을 쓰면 바꿀 때 알려 드립니다.</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ 바탕 화면이 빠른 보기에 다른 조합을 등록했습니다: “%1”. 바탕 화면 설정의 %2 페이지에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ 바탕 화면이 이미 이 조합을 “%1”에 쓰고 있어 빠른 보기가 반응하지 않습니다. 다른 조합을 고르세요.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Brindlewick.</source>
        <translation>Linux용 바탕 화면 아이콘 정리 도구. Brindlewick 생태계.</translation>
    </message>
    <message>
        <source>Íconos propios del escritorio</source>
        <translation>바탕 화면 자체 아이콘</translation>
    </message>
    <message>
        <source>El atajo vale en todo el escritorio. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>바로 가기 키는 바탕 화면 전체에서 작동합니다. 다른 프로그램이 이미 그 조합을 쓰면 바꿀 때 알려 드립니다.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>“%1”을(를) 가져올 수 없습니다. %2</translation>
    </message>
    <message>
        <source>«%1» no es un archivo normal; elija otro nombre.</source>
        <translation>“%1”은(는) 일반 파일이 아닙니다. 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %1)</source>
        <translation>하루에 한 번 자동 스냅숏 저장(최근 %1개 보관)</translation>
    </message>
</context>
<context>
    <name>qv::ShellBackend</name>
    <message>
        <source>El escritorio de esta sesión no deja poner ventanas en la capa del escritorio, debajo de las demás. Brindlewick Quorvane se muestra en una ventana normal.</source>
        <translation>이 세션의 데스크톱은 창을 다른 창 아래의 데스크톱 계층에 둘 수 없게 합니다. Brindlewick Quorvane은 일반 창으로 표시됩니다.</translation>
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
    <message>
        <source>no se pudo crear la carpeta %1: %2</source>
        <translation>폴더 %1을(를) 만들 수 없습니다: %2</translation>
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
    <message>
        <source>La configuración ocuparía %1 MiB, más de los %2 MiB que se pueden cargar.</source>
        <translation>구성이 %1MiB가 되어 불러올 수 있는 %2MiB를 넘습니다.</translation>
    </message>
</context>
<context>
    <name>qv::WormholeDialog</name>
    <message>
        <source>Qué muestra el Burrowlink</source>
        <translation>Burrowlink에 표시할 내용</translation>
    </message>
    <message>
        <source>Crear un Burrowlink</source>
        <translation>Burrowlink 만들기</translation>
    </message>
    <message>
        <source>Burrowlink: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Burrowlink: 일종의 우주 웜홀!… 홈 폴더 안 어느 폴더에 있든 한 종류의 파일을 옮기거나 복사하지 않고 보여 줍니다.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>표시할 내용</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>다음 범주의 파일:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>다음 형식의 파일:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>형식 검색</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>홈 폴더의 파일을 세는 중…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>찾을 위치</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>홈 폴더 전체에서</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>다음 폴더에서만:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>추가…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>숨긴 폴더와 파일 포함</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>홈 폴더 안에 마운트된 다른 디스크 포함</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>탐색하지 않을 폴더:</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>최대 표시 개수:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>홈 폴더에서 찾은 파일: %1</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>찾을 폴더</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>폴더는 홈 폴더 안에 있어야 합니다.</translation>
    </message>
</context>
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir la entrada de inicio con la sesión.</source>
        <translation>세션과 함께 시작 항목을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>qv::desktop</name>
    <message>
        <source>No hay ningún programa instalado para abrir archivos.</source>
        <translation>파일을 열 프로그램이 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>El elemento ya no existe.</source>
        <translation>항목이 더 이상 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>Ningún programa abre este tipo de archivo.</source>
        <translation>이 형식의 파일을 여는 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>El programa que debía abrirlo falló.</source>
        <translation>이 항목을 열어야 할 프로그램이 실패했습니다.</translation>
    </message>
    <message>
        <source>El gestor de archivos falló: %1</source>
        <translation>파일 관리자가 실패했습니다: %1</translation>
    </message>
    <message>
        <source>El enlace apunta a «%1», que no existe.</source>
        <translation>링크가 가리키는 “%1”이(가) 존재하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>qv::fileio</name>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation>%1을(를) 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 no es un archivo normal</source>
        <translation>%1은(는) 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>no se pudo leer %1: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>qv::launcher</name>
    <message>
        <source>No se abre «%1»: es un lanzador que no es de confianza. Solo se abren los lanzadores instalados en el sistema y los archivos propios que son ejecutables por su dueño y que nadie más puede modificar.</source>
        <translation>“%1”을(를) 열지 않았습니다. 신뢰할 수 없는 실행기입니다. 시스템에 설치된 실행기와, 소유자가 실행할 수 있고 다른 사람은 수정할 수 없는 본인 파일만 엽니다.</translation>
    </message>
    <message>
        <source>No se encuentra el programa «%1».</source>
        <translation>프로그램 “%1”을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>프로그램 “%1”을(를) 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>El lanzador no indica ningún programa ni dirección que se pueda abrir.</source>
        <translation>실행기에 열 수 있는 프로그램이나 주소가 지정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>El lanzador apunta a algo que no existe: %1</source>
        <translation>실행기가 존재하지 않는 대상을 가리킵니다: %1</translation>
    </message>
    <message>
        <source>El lanzador apunta a otro lanzador («%1»), que no se abre desde aquí.</source>
        <translation>실행기가 다른 실행기(«%1»)를 가리킵니다. 여기에서는 열지 않습니다.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>No se pudo escribir el registro para restaurarlo: %1</source>
        <translation>복원에 필요한 기록을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>%1 no respondió</source>
        <translation>%1이(가) 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>copia de seguridad no válida</source>
        <translation>잘못된 백업</translation>
    </message>
    <message>
        <source>No hay papelera: no existe la carpeta %1.</source>
        <translation>휴지통이 없습니다: %1 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>No hay papelera que lo acoja; se dejó donde estaba.</source>
        <translation>받아 줄 휴지통이 없습니다. 원래 자리에 두었습니다.</translation>
    </message>
</context>
</TS>
