<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>このファイルは Brindlewick Quorvane からエクスポートされた設定ではありません。</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>検索フォルダーが存在しません: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>名前の正規表現が無効です: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>内容の正規表現が無効です: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>メタデータの正規表現が無効です: %1</translation>
    </message>
    <message>
        <source>Patrón de nombre inválido: %1</source>
        <translation>名前パターンが無効です: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>拡張子の一覧が無効です: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>最小サイズが最大サイズより大きくなっています。</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>開始日が終了日より後になっています。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>引数:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>オプションのヘルプを表示します。</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Qt の一般オプションを含むヘルプを表示します。</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>不明なオプション:「%1」。</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>不明なオプション: %1。</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>「%1」の後に値がありません。</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>「%1」は値を取りません。</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>設定を開きます。</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>フェンスとアイコンを隠す、または再表示します。</translation>
    </message>
    <message>
        <source>Cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane を終了します。</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>フェンスをウィンドウの前面に出す、または元に戻します（デスクトップのショートカットに割り当てる用）。</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>設定全体をファイルにエクスポートします。</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>エクスポートした設定をインポートします。</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>デスクトップアイコンの整理ツール。</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>保存された設定が破損していたため退避しました。Brindlewick Quorvane は初期状態から始めます。
%1</translation>
    </message>
    <message>
        <source>Cierre Brindlewick Quorvane para exportar o importar desde la línea de órdenes.</source>
        <translation>コマンドラインからエクスポートまたはインポートするには、Brindlewick Quorvane を終了してください。</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>エクスポートできませんでした: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Brindlewick Quorvane.</source>
        <translation>設定をインポートしました。次回 Brindlewick Quorvane を開いたときに適用されます。</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Brindlewick Quorvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>グラフィカルセッションがありません: Brindlewick Quorvane はユーザーのデスクトップで開くもので、リモート接続 (SSH) やスクリプトからは開けません。</translation>
    </message>
    <message>
        <source>no se pudo guardar la copia «%1» de la configuración actual (%2)</source>
        <translation>現在の設定のコピー「%1」を保存できませんでした(%2)</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; sigue en su sitio sin cambios y Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>保存された設定は読み込むことも退避することもできませんでした。設定はそのまま残り、Brindlewick Quorvane は最初から始まります。
%1</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer; se conserva y no se sobrescribe.
%1</source>
        <translation>保存された設定を読み込めませんでした。設定はそのまま残され、上書きされません。
%1</translation>
    </message>
    <message>
        <source>No se pudo exportar: la configuración guardada no se pudo leer, y no se exporta la predeterminada en su lugar.</source>
        <translation>エクスポートできませんでした: 保存された設定を読み込めなかったため、代わりに既定の設定をエクスポートすることはしません。</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ya está en marcha, pero no respondió a tiempo.</source>
        <translation>Brindlewick Quorvane はすでに実行中ですが、時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>「%1」をインポートできませんでした。%2</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>ごみ箱</translation>
    </message>
</context>
<context>
    <name>qv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>背景の色:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>背景の不透明度:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>タイトルの色:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>タイトル文字の色:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>色の強さ:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>色の彩度:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>輪郭:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>細い輪郭を表示する</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>アイコンの名前:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>複数行で</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>1 行で</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>非表示（マウスを重ねると表示）</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>アイコンの色付け:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>色付けしない</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>1 色で</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>自動（壁紙に合わせる）</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>色付けの色:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>色付けの強さ:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>ネオン:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>光るネオンカラー</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>全体と同じ</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>インターフェースのフォント</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>タイトルのフォント:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>タイトルのフォント</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>アイコンのサイズ:</translation>
    </message>
</context>
<context>
    <name>qv::ColorButton</name>
    <message>
        <source>Tomar un color de la pantalla</source>
        <translation>画面から色を取る</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>色を選ぶ</translation>
    </message>
</context>
<context>
    <name>qv::Controller</name>
    <message>
        <source>Antes de importar</source>
        <translation>インポート前</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>設定を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Otro programa ya usa esa combinación de teclas. Elija otra para la vista rápida.</source>
        <translation>そのキーの組み合わせは別のプログラムがすでに使っています。クイックビュー用に別の組み合わせを選んでください。</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>使用回数</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>フェンスとアイコンを表示</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>フェンスとアイコンを隠す</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>クイックビュー: フェンスを最前面に表示</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>%1 を終了</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>新しいフェンス</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>フォルダーポータルを削除</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>フォルダーポータル「%1」を削除しますか?
フォルダーとそのファイルはそのまま残り、ファイルは削除されません。</translation>
    </message>
    <message>
        <source>Borrar el Burrowlink</source>
        <translation>Burrowlink を削除</translation>
    </message>
    <message>
        <source>¿Borrar el Burrowlink «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>Burrowlink「%1」を削除しますか?
表示されているファイルは元のフォルダーに残り、ファイルは削除されません。</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>フェンスを削除</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>フェンス「%1」を削除しますか?
アイコンはデスクトップに戻り、ファイルは削除されません。</translation>
    </message>
    <message>
        <source>No se pudo guardar la copia de seguridad de la disposición; no se cambió nada: %1</source>
        <translation>レイアウトのバックアップを保存できなかったため、何も変更していません: %1</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>復元前</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>画像とメディア</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>名前を変更できません</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>名前「%1」は無効です。</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>信頼されていないランチャー</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>ランチャー「%1」は信頼済みとしてマークされていません。
出所がわかっている場合にのみ実行してください。</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>信頼して実行</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>できませんでした</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>「%1」を開けませんでした。</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>ごみ箱</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>「%1」を完全に削除しますか?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>選択した項目 (%1) を完全に削除しますか?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>この操作はごみ箱を経由せず、元に戻せません。</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades de «%1».</source>
        <translation>「%1」のプロパティを表示できませんでした。</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades</source>
        <translation>プロパティを表示できませんでした</translation>
    </message>
    <message>
        <source>Se cambia en la configuración, en la página «%1».</source>
        <translation>設定の「%1」ページで変更できます。</translation>
    </message>
</context>
<context>
    <name>qv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>デスクトップを右クリックすると %1 のメニューが開きます</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>ここにフェンスを作成</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>フォルダーポータルを作成…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>ポータルに表示するフォルダー</translation>
    </message>
    <message>
        <source>Crear un Burrowlink…</source>
        <translation>Burrowlink を作成…</translation>
    </message>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>Brindlewick Quorvane の設定はロックされています</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane…</source>
        <translation>Brindlewick Quorvane の設定…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Brindlewick Quorvane を終了</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>単独のアイコンを整列</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>ルールでデスクトップを整理</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>ページ %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>ページを追加</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>フェンスとアイコンを表示</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>フェンスとアイコンを隠す</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>%1 のデスクトップ</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>壁紙…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>%1 のデスクトップメニュー…</translation>
    </message>
    <message>
        <source>Escritorio del sistema</source>
        <translation>システムのデスクトップ</translation>
    </message>
    <message>
        <source>Menú propio del escritorio…</source>
        <translation>デスクトップ独自のメニュー…</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio para abrir su propio menú</source>
        <translation>デスクトップを右クリックするとデスクトップ独自のメニューが開きます</translation>
    </message>
</context>
<context>
    <name>qv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>「%1」の外観</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>変更はすぐに反映されます。「全体と同じ」にした項目は全体の設定に従います。</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>すべて全体と同じ</translation>
    </message>
</context>
<context>
    <name>qv::FenceBody</name>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>選んだフォルダーにこの種類のファイルはありません。</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>Renombrar separador</source>
        <translation>区切り線の名前を変更</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>区切り線</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>テキスト:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>区切り線を削除</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>フェンスから出す</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>貼り付け</translation>
    </message>
</context>
<context>
    <name>qv::FenceWidget</name>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>Brindlewick Quorvane の設定はロックされています</translation>
    </message>
    <message>
        <source>Renombrar el cerco</source>
        <translation>フェンスの名前を変更</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>表示形式</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>一覧</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>全体の設定を使う</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>常に表示</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>マウスを乗せたときに表示</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>フェンスの外観…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>展開する</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>サブフォルダーへの移動を許可</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>ポータルのフォルダーに戻る</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Qué muestra el Burrowlink…</source>
        <translation>Burrowlink に表示する内容…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>区切り線を追加</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>検索…</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>画面へ移動</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>すべてのページ</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>ページ %1</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>このタブを切り離す</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>フェンスをロック</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>クイック非表示から除外</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>マウスを重ねるまで非表示</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>フェンスを削除</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>このタブを削除</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>「%1」で選択した項目 (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>フォルダーポータル「%1」: %2</translation>
    </message>
    <message>
        <source>Los archivos del Burrowlink «%1»</source>
        <translation>Burrowlink「%1」のファイル</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>フェンス「%1」のファイルとフォルダー</translation>
    </message>
</context>
<context>
    <name>qv::FileOps</name>
    <message>
        <source>No se pudo crear el enlace «%1».</source>
        <translation>リンク「%1」を作成できませんでした。</translation>
    </message>
    <message>
        <source>«%1» es un archivo especial (tubería, socket o dispositivo) y no se puede copiar.</source>
        <translation>「%1」は特殊ファイル（パイプ、ソケット、デバイス）のため、コピーできません。</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>フォルダー「%1」を作成できませんでした。</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>フォルダーをそれ自身の中に移すことはできません: %1</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original.</source>
        <translation>「%1」はコピーされましたが、元の項目を削除できませんでした。</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>名前「%1」は無効です。</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>「%1」という名前の項目が既に存在します。</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>「%1」の名前を変更できませんでした。</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>削除できませんでした: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>「%1」を置き換えられませんでした。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>ファイルは既に存在します</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.
¿Qué desea hacer?</source>
        <translation>デスクトップに「%1」という名前の項目が既に存在します。
どうしますか?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>両方を残す</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>以降の競合にも同じ操作を行う</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>できません</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>デスクトップに移動しています…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>デスクトップにコピーしています…</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>問題が発生しました</translation>
    </message>
    <message>
        <source>No se pudo copiar «%1»: %2</source>
        <translation>「%1」をコピーできませんでした: %2</translation>
    </message>
    <message>
        <source>No se pudo leer la carpeta «%1»: %2</source>
        <translation>フォルダー「%1」を読み取れませんでした: %2</translation>
    </message>
    <message>
        <source>«%1» no es una ruta absoluta.</source>
        <translation>「%1」は絶対パスではありません。</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera «%1»: %2</source>
        <translation>「%1」をごみ箱に移動できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>qv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Bienvenido a Brindlewick Quorvane</source>
        <translation>Brindlewick Quorvane へようこそ</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Brindlewick Quorvane はデスクトップのアイコンをフェンスに整理します。フェンスはタイトル付きの領域で、移動・折りたたみ・非表示ができます。まず言語を選んでください。</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>%1 のアイコン</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>これからは Brindlewick Quorvane がフェンスの内外を問わず、デスクトップのすべてのアイコンを描画します。%1 が自分のアイコンを表示し続けると、二重に表示されます。</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>おすすめのフェンス</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Brindlewick Quorvane は「フォルダー」「ドキュメント」「画像とマルチメディア」「プログラム」の 4 つのフェンスを作り、デスクトップにすでにあるものをそこに配置できます。新しいファイルは自動的にそれぞれのフェンスに入ります。</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>おすすめのフェンスを作成してデスクトップを整理する</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• フェンスを作るには、デスクトップ上で右ボタンを押したままドラッグします。
• タイトルをダブルクリックするとフェンスが折りたたまれます。
• デスクトップの何もない所をダブルクリックすると、フェンスとアイコンを隠したり再表示したりします。
• 設定はデスクトップのメニューとシステムトレイのアイコンにあります。</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>セッションと一緒に Brindlewick Quorvane を起動する</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio</source>
        <translation>デスクトップ独自のアイコン</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si el escritorio sigue mostrando los suyos, se verán dos veces.</source>
        <translation>これからは Brindlewick Quorvane がフェンスの内外を問わず、デスクトップのすべてのアイコンを描画します。デスクトップが独自のアイコンを表示し続けると、二重に表示されます。</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio (clic derecho en un espacio vacío). También se abre al iniciar Brindlewick Quorvane otra vez, por ejemplo desde el menú de aplicaciones.</source>
        <translation>• フェンスを作るには、デスクトップ上で右ボタンを押したままドラッグします。
• タイトルをダブルクリックするとフェンスが折りたたまれます。
• デスクトップの何もない所をダブルクリックすると、フェンスとアイコンを隠したり再表示したりします。
• 設定はデスクトップのメニュー（何もない所を右クリック）にあります。アプリケーションメニューなどから Brindlewick Quorvane をもう一度起動しても開きます。</translation>
    </message>
</context>
<context>
    <name>qv::GlobalShortcuts</name>
    <message>
        <source>El atajo no funciona en esta sesión: el escritorio no ofrece atajos de teclado globales a los programas (el portal GlobalShortcuts), y en una sesión Wayland las teclas no llegan a un programa X11 mientras se usan otras ventanas. Puede asignar la orden «brindlewick-qvx --peek» a un atajo en la configuración del escritorio.</source>
        <translation>このセッションではショートカットが働きません。デスクトップがプログラムにグローバルなキーボードショートカット（GlobalShortcuts ポータル）を提供しておらず、Wayland セッションでは他のウィンドウを使っている間、キーが X11 のプログラムに届かないためです。デスクトップの設定で「brindlewick-qvx --peek」コマンドをショートカットに割り当てることができます。</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: esa tecla no se puede usar en un atajo global. Elija otra combinación.</source>
        <translation>ショートカット「%1」は割り当てられていません。そのキーはグローバルショートカットに使えません。別の組み合わせを選んでください。</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: otro programa ya usa esa combinación de teclas. Elija otra.</source>
        <translation>ショートカット「%1」は割り当てられていません。そのキーの組み合わせは別のプログラムがすでに使っています。別の組み合わせを選んでください。</translation>
    </message>
</context>
<context>
    <name>qv::HelpWindow</name>
    <message numerus="yes">
        <source>%n resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%n 件の結果。F3 でページ内の次の一致箇所へ移動します。</numerusform>
        </translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>マニュアルに「%1」は見つかりませんでした。</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>マニュアルの先頭</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>マニュアルを検索…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>結果</translation>
    </message>
</context>
<context>
    <name>qv::ItemView</name>
    <message>
        <source>Papelera</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>プログラムから開く…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>ごみ箱へ移動</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>クイック非表示から除外</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>プロパティ</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>qv::NativeDesktop</name>
    <message>
        <source>Configuración de pantalla</source>
        <translation>ディスプレイの設定</translation>
    </message>
    <message>
        <source>Personalizar</source>
        <translation>個人用設定</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>ターミナルを開く</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», elija «Escritorio» en lugar de «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>デスクトップを右クリックし、「デスクトップと壁紙を設定…」を選びます。「レイアウト」で「フォルダビュー」の代わりに「デスクトップ」を選び、「適用」を押します。</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», vuelva a elegir «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>デスクトップを右クリックし、「デスクトップと壁紙を設定…」を選びます。「レイアウト」で再び「フォルダビュー」を選び、「適用」を押します。</translation>
    </message>
</context>
<context>
    <name>qv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>完了、変更しました</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Brindlewick Quorvane está abierto</source>
        <translation>Brindlewick Quorvane を開いている間は %1 のアイコンを隠す</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane がデスクトップのすべてのアイコンを描画します。%1 のアイコンは Brindlewick Quorvane を閉じると自動的に戻ります。</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>%1 は Brindlewick Quorvane の下に自分のアイコンを表示します。アイコンが二重に見えます。</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>このデスクトップは独自のアイコンを描画しません。変更は不要です。</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 は Brindlewick Quorvane の下に自分のアイコンを表示しています。二重に表示されないよう、隠すことをお勧めします。</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>%1 のアイコンを隠す</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>%1 のアイコンは隠れています。Brindlewick Quorvane が代わりに表示します。</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>%1 のアイコンを再表示する</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>%1 が独自のアイコンを表示しているか確認できませんでした。</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>変更できませんでした: %1</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio mientras Brindlewick Quorvane está abierto</source>
        <translation>Brindlewick Quorvane を開いている間はデスクトップ独自のアイコンを隠す</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los propios del escritorio vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane がデスクトップのすべてのアイコンを描画します。デスクトップ独自のアイコンは Brindlewick Quorvane を閉じると自動的に戻ります。</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>デスクトップは Brindlewick Quorvane の下に独自のアイコンを表示します。アイコンが二重に見えます。</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>デスクトップは Brindlewick Quorvane の下に独自のアイコンを表示しています。二重に表示されないよう、隠すことをお勧めします。</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio</source>
        <translation>デスクトップ独自のアイコンを隠す</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>デスクトップ独自のアイコンは隠れています。Brindlewick Quorvane が代わりに表示します。</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos propios del escritorio</source>
        <translation>デスクトップ独自のアイコンを再表示する</translation>
    </message>
    <message>
        <source>No se pudo consultar si el escritorio muestra sus propios íconos.</source>
        <translation>デスクトップが独自のアイコンを表示しているか確認できませんでした。</translation>
    </message>
</context>
<context>
    <name>qv::ProgramChooser</name>
    <message>
        <source>Abrir con</source>
        <translation>プログラムから開く</translation>
    </message>
    <message>
        <source>Elija el programa que abre «%1»:</source>
        <translation>「%1」を開くプログラムを選んでください:</translation>
    </message>
    <message>
        <source>Usar siempre este programa para los archivos de tipo «%1»</source>
        <translation>種類「%1」のファイルには常にこのプログラムを使う</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Ningún programa instalado abre archivos de tipo «%1».</source>
        <translation>種類「%1」のファイルを開くプログラムはインストールされていません。</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1» como programa predeterminado.
%2</source>
        <translation>「%1」を既定のプログラムとして保存できませんでした。
%2</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>プログラム「%1」を起動できませんでした。</translation>
    </message>
    <message>
        <source>Ningún programa instalado dice que abre archivos de este tipo. Estos son todos los programas instalados.</source>
        <translation>この種類のファイルを開けるとしているプログラムはインストールされていません。インストールされているすべてのプログラムを表示しています。</translation>
    </message>
</context>
<context>
    <name>qv::SaveNotice</name>
    <message>
        <source>No se pudo guardar la configuración al salir; se pierden los cambios que no se guardaron: %1</source>
        <translation>終了時に設定を保存できませんでした。保存されていない変更は失われます: %1</translation>
    </message>
</context>
<context>
    <name>qv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>ファイルの検索</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>検索条件</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  photo_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>カンマで区切った 1 つ以上の拡張子。必要ならワイルドカードも使えます。名前のフィルターに加えて適用されます。</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>ファイル内のテキスト...</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>作成者、タイトル、カメラ、アーティスト...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>ファイルが自身について記録している情報を検索します: 文書や PDF の作成者とタイトル、写真のカメラと日付、音楽のアーティストとアルバム。大文字と小文字は区別しません。</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>上限なし</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>バイト</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>サブフォルダーも検索</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>隠しファイルを含める</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>フォルダーを含める</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>名前が一致するフォルダーも表示します。内容、サイズ、拡張子、メタデータで検索するときは適用されません。</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>正規表現を使う（名前、内容、メタデータ）</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>名前（ワイルドカード）:</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>拡張子:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>内容:</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>メタデータ:</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>検索対象:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>更新日時:</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>El tamaño mínimo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>最小サイズ「%1」はバイト数の整数ではありません。単位を付けずに入力してください。</translation>
    </message>
    <message>
        <source>El tamaño máximo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>最大サイズ「%1」はバイト数の整数ではありません。単位を付けずに入力してください。</translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>検索するものがありません。このフェンスは空です。</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>検索中...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>検索中... %Ln 件見つかりました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>停止しました: %Ln 件の結果。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln 件の結果が見つかりました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>プログラムから開く…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>ごみ箱へ移動</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>プロパティ</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>%Ln 個の項目を一度に開きますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>「%1」をごみ箱に移動しますか?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>%Ln 個の項目をごみ箱に移動しますか?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::SettingsDialog</name>
    <message>
        <source>Carpetas</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>圧縮ファイル</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>プログラムとランチャー</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>フェンス</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>配布</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Brindlewick Quorvane を終了</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>タイトルバー</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>常に表示</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>マウスを乗せたときに表示</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>フェンスのタイトル:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>タイトルがない場合、フェンスは背景をドラッグして移動します。各フェンスはそれぞれのメニューから個別に設定できます。</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>折りたたんだフェンス</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>タイトルをダブルクリックすると、フェンスはタイトルだけになるまで折りたたまれます。</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>マウスを乗せたとき</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>タイトルをクリックしたとき</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>マウスを上で止めたとき</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>一時的に展開:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>待ち時間:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>移動とサイズ変更時の吸着</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>他のフェンスや画面の端に揃える</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>アイコンサイズ</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>間隔:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>グリッドに吸着、間隔</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>デスクトップのページ</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>複数のフェンスページを使う</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>ページ数:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>端での待ち時間:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>ページを切り替えるには、デスクトップの空いている所を左ボタンで画面の左端か右端までドラッグし、少し待ちます。デスクトップのメニューの「ページ」から選ぶこともできます。各フェンスは自分のメニューでページを選び、すべてのページに置くこともできます。</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>フェンスを作るには、デスクトップ上で右クリックしたままドラッグするか、デスクトップのメニューで「ここにフェンスを作成」を選びます。</translation>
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
        <translation>特大</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>アイコンのサイズ:</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Windows. Ecosistema Brindlewick.</source>
        <translation>Windows 用デスクトップアイコン整理ツール。Brindlewick エコシステム。</translation>
    </message>
    <message>
        <source>Banderas: dibujos simplificados hechos para Brindlewick Quorvane.</source>
        <translation>国旗: Brindlewick Quorvane のために描いた簡略化した図。</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>スナップショットには、フェンスとその中身、モニターの組み合わせごとの位置、ルールが保存されます。復元するときは、元に戻したくなった場合に備えて現在のレイアウトが先に保存されます。</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>スナップショットを保存…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>「%1」を復元しますか? 現在のレイアウトは先にスナップショットとして保存されます。</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>スナップショット「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>種類が次に該当</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>拡張子が次に該当</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>名前が次に一致</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>更新から次の日数未満</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>更新から次の日数超過</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>次のサイズより大きい (KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>次のサイズより小さい (KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>リンク先に次を含む</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>その他すべて</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>デスクトップの新しいファイルは、上から順に最初に当てはまるルールのフェンスに入ります。「その他すべて」はどれにも当てはまらないものを受け取るので、最後に置くのがおすすめです。</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>新しいファイルにルールを適用する</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>フェンス</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(無題)</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(任意のファイル)</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>今すぐデスクトップを整理</translation>
    </message>
    <message>
        <source>Se ordenaron %1 íconos.</source>
        <translation>%1 個のアイコンを整理しました。</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>まずフェンスを作ってください。ルールはファイルをフェンスに送ります。</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>フェンスとデスクトップアイコンの全体の外観です。各フェンスはそのメニューの「フェンスの外観…」から変更できます。</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>色、フォント、アイコン</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>タイトルバーを少し暗くする</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>角丸</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>セグメント</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>スタイル:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>アクティブでないタブにも色を表示する</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>タブを作るには、フェンスをタイトルでドラッグし、別のフェンスのタイトルの上にドロップします。</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>カメレオン</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>アイコンを背景になじませ、マウスが近づくとはっきり表示する</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>待機時の見え方:</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane (*.%1.json *.quorvane.json)</source>
        <translation>Brindlewick Quorvane の設定 (*.%1.json *.quorvane.json)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>設定のエクスポート</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Reemplazarlo?</source>
        <translation>「%1」はすでにあります。置き換えますか?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>設定のインポート</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>現在の設定は置き換えられます(先にスナップショットとして保存されます)。続けますか?</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>エクスポートとインポート</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>設定全体(フェンス、レイアウト、ルール、外観)を 1 つのファイルにまとめます。同じ設定を複数の PC に入れるのに使います。</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>エクスポート…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>インポート…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>集中管理の設定</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>起動時に読み込む場所:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Brindlewick Quorvane lo importa al iniciar.</source>
        <translation>前回からファイルが変わっていれば(ネットワークの共有フォルダーなど)、Brindlewick Quorvane は起動時にそれをインポートします。</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>配布テンプレート</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>ロック: フェンス固定、設定ロック</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>柔軟: フェンス固定、設定は自由</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>自由: 何もロックしない</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>「%1」を適用しますか?</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>設定をロックする(フェンスの作成・変更・削除ができなくなります)</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>セッションと一緒に Brindlewick Quorvane を起動する</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>ようこそウィザードを開く</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>%1 のデスクトップアイコン</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>クイック非表示</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>デスクトップの何もない所をダブルクリックすると、フェンスとアイコンを隠したり再表示したりする</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>フェンスだけを隠し、単独のアイコンは表示したままにする</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>フェンスやアイコンを常に表示しておくには、そのメニューで「クイック非表示から除外」を選びます。</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>自動非表示</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>フェンスとアイコンを隠すまで:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>コンピューターを再び使い始めたら再表示する</translation>
    </message>
    <message>
        <source>No disponible: Brindlewick Quorvane se compiló sin KIdleTime (paquete kf6-kidletime-devel).</source>
        <translation>利用できません: Brindlewick Quorvane は KIdleTime なしでビルドされました(パッケージ kf6-kidletime-devel)。</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>クイックビュー</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>フェンスを開いているウィンドウの上に表示します。戻るには、同じショートカット、Esc、または何もない所のクリックを使います。</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>ショートカット:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>切り替え: 1 回で表示、もう 1 回で戻す</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>押している間</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>モード:</translation>
    </message>
    <message>
        <source>El atajo vale en todo Windows. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>このショートカットは Windows 全体で有効です。ほかのプログラムがその組み合わせを使っている場合は、変更時にお知らせします。</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ デスクトップはクイックビューに別の組み合わせを登録しました:「%1」。デスクトップの設定の %2 のページで変更できます。</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ デスクトップはこの組み合わせをすでに「%1」に使っています。クイックビューは反応しません。別のものを選んでください。</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Brindlewick.</source>
        <translation>Linux 用デスクトップアイコン整理ツール。Brindlewick エコシステム。</translation>
    </message>
    <message>
        <source>Íconos propios del escritorio</source>
        <translation>デスクトップ独自のアイコン</translation>
    </message>
    <message>
        <source>El atajo vale en todo el escritorio. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>このショートカットはデスクトップ全体で有効です。ほかのプログラムがその組み合わせを使っている場合は、変更時にお知らせします。</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>「%1」をインポートできませんでした。%2</translation>
    </message>
    <message>
        <source>«%1» no es un archivo normal; elija otro nombre.</source>
        <translation>「%1」は通常のファイルではありません。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %1)</source>
        <translation>1 日に 1 回スナップショットを自動保存する(最新の %1 個を残す)</translation>
    </message>
</context>
<context>
    <name>qv::ShellBackend</name>
    <message>
        <source>El escritorio de esta sesión no deja poner ventanas en la capa del escritorio, debajo de las demás. Brindlewick Quorvane se muestra en una ventana normal.</source>
        <translation>このセッションのデスクトップでは、ウィンドウを他のウィンドウの下のデスクトップ層に置けません。Brindlewick Quorvane は通常のウィンドウで表示されます。</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>内容が JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>no se pudo crear la carpeta %1: %2</source>
        <translation>フォルダー %1 を作成できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>内容が JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>ファイルを退避できませんでした（%1）。変更せずに残します</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>空いている名前がありません</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>ファイル %1 を読み込むことも退避することもできませんでした。上書きしません</translation>
    </message>
    <message>
        <source>La configuración ocuparía %1 MiB, más de los %2 MiB que se pueden cargar.</source>
        <translation>構成は %1 MiB になり、読み込める %2 MiB を超えます。</translation>
    </message>
</context>
<context>
    <name>qv::WormholeDialog</name>
    <message>
        <source>Qué muestra el Burrowlink</source>
        <translation>Burrowlink に表示する内容</translation>
    </message>
    <message>
        <source>Crear un Burrowlink</source>
        <translation>Burrowlink を作成</translation>
    </message>
    <message>
        <source>Burrowlink: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Burrowlink：空間を抜けるワームホールのようなもの!… ホームフォルダー内のどのフォルダーにある同じ種類のファイルも、移動やコピーをせずに表示します。</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>表示する内容</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>次のカテゴリーのファイル:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>次の形式のファイル:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>形式を検索</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>ホームフォルダーのファイルを数えています…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>検索する場所</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>ホームフォルダー全体</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>次のフォルダーのみ:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>追加…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>隠しフォルダーと隠しファイルを含める</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>ホームフォルダー内にマウントされた他のディスクを含める</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>走査しないフォルダー:</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>最大表示数:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>ホームフォルダーで見つかったファイル: %1</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>検索するフォルダー</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>フォルダーはホームフォルダー内にある必要があります。</translation>
    </message>
</context>
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir la entrada de inicio con la sesión.</source>
        <translation>セッション開始時に起動する項目を書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>qv::desktop</name>
    <message>
        <source>No hay ningún programa instalado para abrir archivos.</source>
        <translation>ファイルを開くためのプログラムがインストールされていません。</translation>
    </message>
    <message>
        <source>El elemento ya no existe.</source>
        <translation>この項目はもう存在しません。</translation>
    </message>
    <message>
        <source>Ningún programa abre este tipo de archivo.</source>
        <translation>この種類のファイルを開くプログラムがありません。</translation>
    </message>
    <message>
        <source>El programa que debía abrirlo falló.</source>
        <translation>開くはずのプログラムが失敗しました。</translation>
    </message>
    <message>
        <source>El gestor de archivos falló: %1</source>
        <translation>ファイルマネージャーが失敗しました: %1</translation>
    </message>
    <message>
        <source>El enlace apunta a «%1», que no existe.</source>
        <translation>リンク先の「%1」は存在しません。</translation>
    </message>
</context>
<context>
    <name>qv::fileio</name>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation>%1 を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>%1 no es un archivo normal</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>no se pudo leer %1: %2</source>
        <translation>%1 を読み込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>qv::launcher</name>
    <message>
        <source>No se abre «%1»: es un lanzador que no es de confianza. Solo se abren los lanzadores instalados en el sistema y los archivos propios que son ejecutables por su dueño y que nadie más puede modificar.</source>
        <translation>「%1」は開きませんでした。信頼されていないランチャーです。開くのは、システムにインストールされたランチャーと、所有者が実行でき他の誰も変更できない自分のファイルだけです。</translation>
    </message>
    <message>
        <source>No se encuentra el programa «%1».</source>
        <translation>プログラム「%1」が見つかりません。</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>プログラム「%1」を起動できませんでした。</translation>
    </message>
    <message>
        <source>El lanzador no indica ningún programa ni dirección que se pueda abrir.</source>
        <translation>ランチャーには開けるプログラムもアドレスも指定されていません。</translation>
    </message>
    <message>
        <source>El lanzador apunta a algo que no existe: %1</source>
        <translation>ランチャーが存在しないものを指しています: %1</translation>
    </message>
    <message>
        <source>El lanzador apunta a otro lanzador («%1»), que no se abre desde aquí.</source>
        <translation>ランチャーが別のランチャー（「%1」）を指しています。ここからは開きません。</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>ごみ箱</translation>
    </message>
    <message>
        <source>No se pudo escribir el registro para restaurarlo: %1</source>
        <translation>復元に必要な情報を書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>%1 no respondió</source>
        <translation>%1 が応答しませんでした</translation>
    </message>
    <message>
        <source>copia de seguridad no válida</source>
        <translation>無効なバックアップ</translation>
    </message>
    <message>
        <source>No hay papelera: no existe la carpeta %1.</source>
        <translation>ごみ箱がありません: フォルダー %1 が存在しません。</translation>
    </message>
    <message>
        <source>No hay papelera que lo acoja; se dejó donde estaba.</source>
        <translation>受け入れるごみ箱がありません。元の場所に残しました。</translation>
    </message>
</context>
</TS>
