<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>Dosya, Brindlewick Quorvane&apos;dan dışa aktarılmış bir yapılandırma değil.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>Normal bir dosya değil.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>Arama klasörü yok: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Addaki düzenli ifade geçersiz: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>İçerikteki düzenli ifade geçersiz: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Üst verideki düzenli ifade geçersiz: %1</translation>
    </message>
    <message>
        <source>Patrón de nombre inválido: %1</source>
        <translation>Geçersiz ad deseni: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Geçersiz uzantı listesi: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>En küçük boyut en büyük boyuttan büyük.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>Başlangıç tarihi bitiş tarihinden sonra.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Kullanım: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[seçenekler]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Seçenekler:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Bağımsız değişkenler:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Seçeneklerle ilgili bu yardımı göster.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Qt&apos;nin genel seçenekleriyle birlikte yardımı göster.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Sürümü göster.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Bilinmeyen seçenek: “%1”.</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Bilinmeyen seçenekler: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>“%1” ardından bir değer eksik.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>“%1” bir değer almaz.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>Ayarları aç.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>Çitleri ve simgeleri gizle ya da yeniden göster.</translation>
    </message>
    <message>
        <source>Cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane&apos;ı kapat.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>Çitleri pencerelerin üstüne getir ya da geri gönder (bir masaüstü kısayoluna atamak için).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>Tüm yapılandırmayı bir dosyaya dışa aktar.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>dosya</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>Dışa aktarılmış bir yapılandırmayı içe aktar.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>Masaüstü simgesi düzenleyici.</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>Kaydedilmiş yapılandırma bozuktu ve kenara alındı; Brindlewick Quorvane sıfırdan başlıyor.
%1</translation>
    </message>
    <message>
        <source>Cierre Brindlewick Quorvane para exportar o importar desde la línea de órdenes.</source>
        <translation>Komut satırından dışa veya içe aktarmak için Brindlewick Quorvane&apos;ı kapatın.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>Dışa aktarılamadı: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Brindlewick Quorvane.</source>
        <translation>Yapılandırma içe aktarıldı. Brindlewick Quorvane bir sonraki açılışında uygulanır.</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Brindlewick Quorvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>Grafik oturum yok: Brindlewick Quorvane kullanıcının masaüstünde açılır, uzak bir bağlantıdan (SSH) ya da bir betikten değil.</translation>
    </message>
    <message>
        <source>no se pudo guardar la copia «%1» de la configuración actual (%2)</source>
        <translation>geçerli yapılandırmanın “%1” kopyası kaydedilemedi (%2)</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; sigue en su sitio sin cambios y Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>Kaydedilmiş yapılandırma ne okunabildi ne de kenara alınabildi; olduğu yerde değişmeden duruyor ve Brindlewick Quorvane sıfırdan başlıyor.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer; se conserva y no se sobrescribe.
%1</source>
        <translation>Kaydedilmiş yapılandırma okunamadı; korunuyor ve üzerine yazılmıyor.
%1</translation>
    </message>
    <message>
        <source>No se pudo exportar: la configuración guardada no se pudo leer, y no se exporta la predeterminada en su lugar.</source>
        <translation>Dışa aktarılamadı: kaydedilmiş yapılandırma okunamadı ve onun yerine varsayılan yapılandırma dışa aktarılmıyor.</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ya está en marcha, pero no respondió a tiempo.</source>
        <translation>Brindlewick Quorvane zaten çalışıyor, ancak zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>“%1” içe aktarılamadı. %2</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>Geri Dönüşüm Kutusu</translation>
    </message>
</context>
<context>
    <name>qv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>Arka plan rengi:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>Arka plan opaklığı:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>Başlık rengi:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>Başlık metni rengi:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>Renk yoğunluğu:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>Renk doygunluğu:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>Kenar çizgisi:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>İnce bir kenar çizgisi göster</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>Simge adları:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>Birden çok satırda</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>Tek satırda</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>Gizli (fare üzerine gelince görünür)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>Simgeleri renklendir:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>Renklendirme yok</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>Bir renkle</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>Otomatik, duvar kâğıdına göre</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>Renklendirme rengi:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>Renklendirme gücü:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>Neon:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>Parlak neon renkler</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>Genel ile aynı</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>Arayüzünki</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>Başlık yazı tipi:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>Başlık yazı tipi</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Simge boyutu:</translation>
    </message>
</context>
<context>
    <name>qv::ColorButton</name>
    <message>
        <source>Tomar un color de la pantalla</source>
        <translation>Ekrandan renk al</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>Bir renk seçin</translation>
    </message>
</context>
<context>
    <name>qv::Controller</name>
    <message>
        <source>Antes de importar</source>
        <translation>İçe aktarmadan önce</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>Yapılandırma kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>Otro programa ya usa esa combinación de teclas. Elija otra para la vista rápida.</source>
        <translation>Bu tuş birleşimini başka bir program zaten kullanıyor. Hızlı bakış için başka birini seçin.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>El ile</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>Değiştirilme tarihi</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>Kullanım sayısı</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Çitleri ve simgeleri göster</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Çitleri ve simgeleri gizle</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>Hızlı bakış: çitleri öne getir</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>%1 uygulamasından çık</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>Yeni çit</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>başlıksız</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>Klasör portalını sil</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>“%1” klasör portalı silinsin mi?
Klasör ve dosyaları olduğu gibi kalır; hiçbir dosya silinmez.</translation>
    </message>
    <message>
        <source>Borrar el Burrowlink</source>
        <translation>Burrowlink&apos;i sil</translation>
    </message>
    <message>
        <source>¿Borrar el Burrowlink «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>“%1” Burrowlink silinsin mi?
Gösterdiği dosyalar kendi klasörlerinde kalır; hiçbir dosya silinmez.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Çiti sil</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>“%1” çiti silinsin mi?
Simgeleri masaüstüne döner; hiçbir dosya silinmez.</translation>
    </message>
    <message>
        <source>No se pudo guardar la copia de seguridad de la disposición; no se cambió nada: %1</source>
        <translation>Yerleşimin yedeği kaydedilemedi; hiçbir şey değiştirilmedi: %1</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>Geri yüklemeden önce</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Klasörler</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>Resimler ve medya</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>Programlar</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Yeniden adlandırılamadı</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>“%1” adı geçerli değil.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>Güvenilmeyen başlatıcı</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>“%1” başlatıcısı güvenilir olarak işaretlenmemiş.
Yalnızca nereden geldiğini biliyorsanız çalıştırın.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>Güven ve çalıştır</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>Yapılamadı</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>“%1” açılamadı.</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Açılamadı</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Çöp kutusu</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Kalıcı olarak sil</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>“%1” kalıcı olarak silinsin mi?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>Seçili öğeler (%1) kalıcı olarak silinsin mi?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>Bu işlem çöp kutusundan geçmez ve geri alınamaz.</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades de «%1».</source>
        <translation>“%1” öğesinin özellikleri gösterilemedi.</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades</source>
        <translation>Özellikler gösterilemedi</translation>
    </message>
    <message>
        <source>Se cambia en la configuración, en la página «%1».</source>
        <translation>Bunu ayarlarda, “%1” sayfasında değiştirebilirsiniz.</translation>
    </message>
</context>
<context>
    <name>qv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>%1 menüsünü açmak için masaüstüne sağ tıklayın</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>Buraya çit oluştur</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>Klasör portalı oluştur…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>Portalın göstereceği klasör</translation>
    </message>
    <message>
        <source>Crear un Burrowlink…</source>
        <translation>Burrowlink oluştur…</translation>
    </message>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>Brindlewick Quorvane yapılandırması kilitli</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane…</source>
        <translation>Brindlewick Quorvane ayarları…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Brindlewick Quorvane uygulamasından çık</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>Serbest simgeleri düzenle</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>Masaüstünü kurallara göre düzenle</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Sayfalar</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Sayfa %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>Sayfa ekle</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Çitleri ve simgeleri göster</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Çitleri ve simgeleri gizle</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>%1 masaüstü</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Duvar kâğıdı…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>%1 masaüstü menüsü…</translation>
    </message>
    <message>
        <source>Escritorio del sistema</source>
        <translation>Sistem masaüstü</translation>
    </message>
    <message>
        <source>Menú propio del escritorio…</source>
        <translation>Masaüstünün kendi menüsü…</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio para abrir su propio menú</source>
        <translation>Masaüstünün kendi menüsünü açmak için masaüstüne sağ tıklayın</translation>
    </message>
</context>
<context>
    <name>qv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>“%1” görünümü</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>Değişiklikler hemen görünür. “Genel ile aynı” olarak işaretlenenler genel ayarları izler.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>Tümü genel ile aynı</translation>
    </message>
</context>
<context>
    <name>qv::FenceBody</name>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>Seçilen klasörlerde bu türde dosya yok.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>Aranıyor…</translation>
    </message>
    <message>
        <source>Renombrar separador</source>
        <translation>Ayırıcıyı yeniden adlandır</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Ayırıcı</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Metin:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>Ayırıcıyı kaldır</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>Çitten çıkar</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Yapıştır</translation>
    </message>
</context>
<context>
    <name>qv::FenceWidget</name>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>Brindlewick Quorvane yapılandırması kilitli</translation>
    </message>
    <message>
        <source>Renombrar el cerco</source>
        <translation>Çiti yeniden adlandır</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Sıralama ölçütü</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>Görünüm biçimi</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Simgeler</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>Genel ayarı kullan</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Her zaman görünür</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Fare üzerine gelince görünür</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Gizli</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>Çit görünümü…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>Katla</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>Alt klasörlere girmeye izin ver</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>Portal klasörüne dön</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Qué muestra el Burrowlink…</source>
        <translation>Burrowlink&apos;in gösterdikleri…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>Ayırıcı ekle</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>Ara…</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>Ekrana taşı</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Sayfa</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>Tüm sayfalarda</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Sayfa %1</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>Bu sekmeyi ayır</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>Çiti kilitle</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Hızlı gizlemenin dışında tut</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>Fare üzerine gelene kadar görünmez</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Çiti sil</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>Bu sekmeyi sil</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>başlıksız</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>“%1” içindeki seçim (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>“%1” klasör portalı: %2</translation>
    </message>
    <message>
        <source>Los archivos del Burrowlink «%1»</source>
        <translation>“%1” Burrowlink dosyaları</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>“%1” çitinin dosya ve klasörleri</translation>
    </message>
</context>
<context>
    <name>qv::FileOps</name>
    <message>
        <source>No se pudo crear el enlace «%1».</source>
        <translation>“%1” bağlantısı oluşturulamadı.</translation>
    </message>
    <message>
        <source>«%1» es un archivo especial (tubería, socket o dispositivo) y no se puede copiar.</source>
        <translation>“%1” özel bir dosyadır (boru, soket veya aygıt) ve kopyalanamaz.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>“%1” klasörü oluşturulamadı.</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>Bir klasör kendi içine taşınamaz: %1</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original.</source>
        <translation>“%1” kopyalandı, ancak özgün öğe silinemedi.</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>“%1” adı geçerli değil.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>“%1” adlı bir öğe zaten var.</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>“%1” yeniden adlandırılamadı.</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Silinemedi: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>“%1” değiştirilemedi.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>Dosya zaten var</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.
¿Qué desea hacer?</source>
        <translation>Masaüstünde “%1” adlı bir öğe zaten var.
Ne yapmak istiyorsunuz?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>İkisini de koru</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>Diğer çakışmalar için de aynısını yap</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>Yapılamıyor</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>Masaüstüne taşınıyor…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>Masaüstüne kopyalanıyor…</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>Sorunlar oluştu</translation>
    </message>
    <message>
        <source>No se pudo copiar «%1»: %2</source>
        <translation>“%1” kopyalanamadı: %2</translation>
    </message>
    <message>
        <source>No se pudo leer la carpeta «%1»: %2</source>
        <translation>“%1” klasörü okunamadı: %2</translation>
    </message>
    <message>
        <source>«%1» no es una ruta absoluta.</source>
        <translation>“%1” mutlak bir yol değil.</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera «%1»: %2</source>
        <translation>“%1” çöp kutusuna gönderilemedi: %2</translation>
    </message>
</context>
<context>
    <name>qv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>Hoş geldiniz</translation>
    </message>
    <message>
        <source>Bienvenido a Brindlewick Quorvane</source>
        <translation>Brindlewick Quorvane&apos;a hoş geldiniz</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Brindlewick Quorvane masaüstü simgelerini çitlere yerleştirir: taşınabilen, katlanabilen ve gizlenebilen başlıklı alanlar. Önce dilinizi seçin.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>%1 simgeleri</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>Bundan sonra Brindlewick Quorvane masaüstündeki tüm simgeleri, çitlerin içinde ve dışında, kendisi çizer. %1 kendi simgelerini göstermeye devam ederse simgeler iki kez görünür.</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>Önerilen çitler</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Brindlewick Quorvane dört çit oluşturabilir: Klasörler, Belgeler, Resimler ve multimedya ile Programlar; masaüstünde zaten bulunanları da bunlara yerleştirir. Yeni dosyalar kendiliğinden kendi çitlerine gider.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>Önerilen çitleri oluştur ve masaüstünü düzenle</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>Her şey hazır</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• Çit oluşturmak için masaüstünde sağ tıklayıp sürükleyin.
• Başlığa çift tıklamak çiti katlar.
• Masaüstünde boş bir yere çift tıklamak çitleri ve simgeleri gizler ve yeniden gösterir.
• Ayarlar masaüstü menüsünde ve sistem tepsisindeki simgededir.</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>Brindlewick Quorvane&apos;ı oturumla birlikte başlat</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio</source>
        <translation>Masaüstünün kendi simgeleri</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si el escritorio sigue mostrando los suyos, se verán dos veces.</source>
        <translation>Bundan sonra Brindlewick Quorvane masaüstündeki tüm simgeleri, çitlerin içinde ve dışında, kendisi çizer. Masaüstü kendi simgelerini göstermeye devam ederse simgeler iki kez görünür.</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio (clic derecho en un espacio vacío). También se abre al iniciar Brindlewick Quorvane otra vez, por ejemplo desde el menú de aplicaciones.</source>
        <translation>• Çit oluşturmak için masaüstünde sağ tıklayıp sürükleyin.
• Başlığa çift tıklamak çiti katlar.
• Masaüstünde boş bir yere çift tıklamak çitleri ve simgeleri gizler ve yeniden gösterir.
• Ayarlar masaüstü menüsündedir (boş bir yere sağ tıklayın). Brindlewick Quorvane&apos;ı yeniden başlattığınızda da, örneğin uygulamalar menüsünden, açılır.</translation>
    </message>
</context>
<context>
    <name>qv::GlobalShortcuts</name>
    <message>
        <source>El atajo no funciona en esta sesión: el escritorio no ofrece atajos de teclado globales a los programas (el portal GlobalShortcuts), y en una sesión Wayland las teclas no llegan a un programa X11 mientras se usan otras ventanas. Puede asignar la orden «brindlewick-qvx --peek» a un atajo en la configuración del escritorio.</source>
        <translation>Kısayol bu oturumda çalışmıyor: masaüstü programlara genel klavye kısayolları sunmuyor (GlobalShortcuts portalı) ve bir Wayland oturumunda diğer pencereler kullanılırken tuşlar bir X11 programına ulaşmıyor. “brindlewick-qvx --peek” komutunu masaüstü ayarlarında bir kısayola atayabilirsiniz.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: esa tecla no se puede usar en un atajo global. Elija otra combinación.</source>
        <translation>“%1” kısayolu atanmadı: bu tuş genel bir kısayolda kullanılamaz. Başka bir birleşim seçin.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: otro programa ya usa esa combinación de teclas. Elija otra.</source>
        <translation>“%1” kısayolu atanmadı: bu tuş birleşimini başka bir program zaten kullanıyor. Başka birini seçin.</translation>
    </message>
</context>
<context>
    <name>qv::HelpWindow</name>
    <message numerus="yes">
        <source>%n resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%n sonuç. F3 sayfadaki bir sonraki eşleşmeye gider.</numerusform>
        </translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>Kılavuzda “%1” bulunamadı.</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>Kılavuzun başı</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>Kılavuzda ara…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>İçindekiler</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Sonuçlar</translation>
    </message>
</context>
<context>
    <name>qv::ItemView</name>
    <message>
        <source>Papelera</source>
        <translation>Çöp Kutusu</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Birlikte aç…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Çöp kutusuna taşı</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Kalıcı olarak sil</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Hızlı gizlemenin dışında tut</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Klasörde göster</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Özellikler</translation>
    </message>
</context>
<context>
    <name>qv::Messages</name>
    <message>
        <source>Aceptar</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>qv::NativeDesktop</name>
    <message>
        <source>Configuración de pantalla</source>
        <translation>Ekran ayarları</translation>
    </message>
    <message>
        <source>Personalizar</source>
        <translation>Kişiselleştir</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>Terminali aç</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», elija «Escritorio» en lugar de «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>Masaüstüne sağ tıklayın ve “Masaüstünü ve Duvar Kağıdını Yapılandır…” seçeneğini seçin. “Yerleşim” altında “Klasör Görünümü” yerine “Masaüstü”nü seçin ve “Uygula”ya tıklayın.</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», vuelva a elegir «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>Masaüstüne sağ tıklayın ve “Masaüstünü ve Duvar Kağıdını Yapılandır…” seçeneğini seçin. “Yerleşim” altında yeniden “Klasör Görünümü”nü seçin ve “Uygula”ya tıklayın.</translation>
    </message>
</context>
<context>
    <name>qv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>Tamam, değiştirdim</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Brindlewick Quorvane está abierto</source>
        <translation>Brindlewick Quorvane açıkken %1 simgelerini gizle</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Masaüstündeki tüm simgeleri Brindlewick Quorvane çizer. %1 simgeleri Brindlewick Quorvane kapanınca kendiliğinden geri gelir.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>%1 kendi simgelerini Brindlewick Quorvane altında gösteriyor: simgeler iki kez görünecek.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>Bu masaüstü kendi simgelerini çizmiyor: bir şey değiştirmek gerekmiyor.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 kendi simgelerini Brindlewick Quorvane altında gösteriyor. İki kez görünmemeleri için gizlemeniz iyi olur.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>%1 simgelerini gizle</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>%1 simgeleri gizli: yerlerini Brindlewick Quorvane alıyor.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>%1 simgelerini yeniden göster</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>%1 kendi simgelerini gösteriyor mu öğrenilemedi.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>Değişiklik yapılamadı: %1</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio mientras Brindlewick Quorvane está abierto</source>
        <translation>Brindlewick Quorvane açıkken masaüstünün kendi simgelerini gizle</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los propios del escritorio vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Masaüstündeki tüm simgeleri Brindlewick Quorvane çizer. Masaüstünün kendi simgeleri Brindlewick Quorvane kapanınca kendiliğinden geri gelir.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>Masaüstü kendi simgelerini Brindlewick Quorvane altında gösteriyor: simgeler iki kez görünecek.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>Masaüstü kendi simgelerini Brindlewick Quorvane altında gösteriyor. İki kez görünmemeleri için gizlemeniz iyi olur.</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio</source>
        <translation>Masaüstünün kendi simgelerini gizle</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>Masaüstünün kendi simgeleri gizli: yerlerini Brindlewick Quorvane alıyor.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos propios del escritorio</source>
        <translation>Masaüstünün kendi simgelerini yeniden göster</translation>
    </message>
    <message>
        <source>No se pudo consultar si el escritorio muestra sus propios íconos.</source>
        <translation>Masaüstünün kendi simgelerini gösterip göstermediği öğrenilemedi.</translation>
    </message>
</context>
<context>
    <name>qv::ProgramChooser</name>
    <message>
        <source>Abrir con</source>
        <translation>Birlikte aç</translation>
    </message>
    <message>
        <source>Elija el programa que abre «%1»:</source>
        <translation>“%1” dosyasını açacak programı seçin:</translation>
    </message>
    <message>
        <source>Usar siempre este programa para los archivos de tipo «%1»</source>
        <translation>“%1” türündeki dosyalar için her zaman bu programı kullan</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Ningún programa instalado abre archivos de tipo «%1».</source>
        <translation>Yüklü hiçbir program “%1” türündeki dosyaları açmıyor.</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1» como programa predeterminado.
%2</source>
        <translation>“%1” varsayılan program olarak kaydedilemedi.
%2</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>“%1” programı başlatılamadı.</translation>
    </message>
    <message>
        <source>Ningún programa instalado dice que abre archivos de este tipo. Estos son todos los programas instalados.</source>
        <translation>Yüklü hiçbir program bu türdeki dosyaları açtığını belirtmiyor. Yüklü programların tümü aşağıda.</translation>
    </message>
</context>
<context>
    <name>qv::SaveNotice</name>
    <message>
        <source>No se pudo guardar la configuración al salir; se pierden los cambios que no se guardaron: %1</source>
        <translation>Çıkarken yapılandırma kaydedilemedi; kaydedilmemiş değişiklikler kaybolacak: %1</translation>
    </message>
</context>
<context>
    <name>qv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Dosya ara</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Arama ölçütleri</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Virgülle ayrılmış bir veya daha fazla uzantı, gerekirse joker karakterlerle. Ad filtresine eklenir.</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Dosyanın içindeki metin...</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Yazar, başlık, kamera, sanatçı...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Dosyanın kendisi hakkında söylediklerinde arar: belgelerin ve PDF’lerin yazarı ve başlığı, fotoğrafların kamerası ve tarihi, müziğin sanatçısı ve albümü. Büyük/küçük harf ayırt etmez.</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>sınırsız</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bayt</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>Alt klasörlerde ara</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Gizli dosyaları dahil et</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Klasörleri dahil et</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Adı eşleşen klasörleri de gösterir. İçerik, boyut, uzantı veya üst veriye göre aramada uygulanmaz.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Düzenli ifade kullan (ad, içerik ve üst veri)</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>arasında</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Değiştirilme</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Ad (joker karakterler):</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Uzantılar:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>İçerik:</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Üst veri:</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>Aranacak yer:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Boyut:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Değiştirilme:</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>El tamaño mínimo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>En küçük boyut “%1” tam sayı bayt değil: birim olmadan yazın.</translation>
    </message>
    <message>
        <source>El tamaño máximo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>En büyük boyut “%1” tam sayı bayt değil: birim olmadan yazın.</translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>Aranacak bir şey yok: bu çit boş.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Aranıyor...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Aranıyor... %Ln bulundu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Durduruldu: %Ln sonuç.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln sonuç bulundu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Birlikte aç…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Klasörde göster</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Yolu kopyala</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Adı kopyala</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Çöp kutusuna taşı</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Kalıcı olarak sil</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Özellikler</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>%Ln öge aynı anda açılsın mı?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>“%1” çöp kutusuna taşınsın mı?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>%Ln öge çöp kutusuna taşınsın mı?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::SettingsDialog</name>
    <message>
        <source>Carpetas</source>
        <translation>Klasörler</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>Arşivler</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>Programlar ve başlatıcılar</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>Çitler</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>Gizleme</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>Kurallar</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>Yerleşimler</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>Dağıtım</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Simgeler</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Brindlewick Quorvane uygulamasından çık</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>Başlık çubuğu</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Her zaman görünür</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Fare üzerine gelince görünür</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Gizli</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>Çit başlıkları:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>Başlık yoksa çit, arka planı sürüklenerek taşınır. Her çitin menüsünden kendi ayarı olabilir.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>Katlanmış çitler</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>Başlığa çift tıklamak çiti yalnızca başlık kalacak şekilde katlar.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>Fare üzerine gelince</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>Başlığa tıklayınca</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>Fare üzerinde durunca</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>Geçici olarak aç:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>Bekleme:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>Taşırken ve boyutlandırırken hizalama</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>Diğer çitlere ve ekran kenarlarına hizala</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>piksel</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>simge boyutu</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>Aralık:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>Şu boyutta ızgaraya hizala:</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>Masaüstü sayfaları</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>Birden çok çit sayfası kullan</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>Sayfa sayısı:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>Kenarda bekleme:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>Sayfa değiştirmek için masaüstünde boş bir yeri sol düğmeyle ekranın sol veya sağ kenarına sürükleyip biraz bekleyin; sayfayı masaüstü menüsündeki «Sayfalar» bölümünden de seçebilirsiniz. Her çit sayfasını kendi menüsünden seçer; hepsinde de olabilir.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>Çit oluşturmak için masaüstünde sağ tıklayıp sürükleyin veya masaüstü menüsünde «Buraya çit oluştur» seçeneğini seçin.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>Küçük</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Büyük</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>Çok büyük</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>Dev</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Simge boyutu:</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Windows. Ecosistema Brindlewick.</source>
        <translation>Windows için masaüstü simgesi düzenleyici. Brindlewick ekosistemi.</translation>
    </message>
    <message>
        <source>Banderas: dibujos simplificados hechos para Brindlewick Quorvane.</source>
        <translation>Bayraklar: Brindlewick Quorvane için yapılmış sadeleştirilmiş çizimler.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>Anlık görüntü çitleri, içeriklerini, her monitör birleşimindeki konumlarını ve kuralları saklar. Birini geri yüklediğinizde, geri dönmek isterseniz diye geçerli yerleşim önce kaydedilir.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>Anlık görüntü kaydet…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>Anlık görüntü</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>«%1» geri yüklensin mi? Geçerli yerleşim önce anlık görüntü olarak kaydedilir.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>«%1» anlık görüntüsü silinsin mi?</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>Türü</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>Uzantısı</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>Ad şununla eşleşir</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>Şundan kısa süre önce değişti (gün)</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>Şundan uzun süre önce değişti (gün)</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>Şundan büyük (KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>Şundan küçük (KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>Hedef şunu içerir</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>Diğer her şey</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>Masaüstündeki her yeni dosya, yukarıdan aşağıya, sağladığı ilk kuralın çitine gider. «Diğer her şey» hiçbirini sağlamayanı alır; en sonda bırakmak iyi olur.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>Kuralları yeni dosyalara uygula</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>Koşul</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>Çit</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(başlıksız)</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(herhangi bir dosya)</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>Masaüstünü şimdi düzenle</translation>
    </message>
    <message>
        <source>Se ordenaron %1 íconos.</source>
        <translation>%1 simge düzenlendi.</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>Önce bir çit oluşturun: kurallar dosyaları çitlere gönderir.</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>Çitlerin ve masaüstü simgelerinin genel görünümü. Her çit bunu kendi menüsündeki “Çit görünümü…” ile değiştirebilir.</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>Renkler, yazı tipleri ve simgeler</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>Başlık çubuğunu biraz koyulaştır</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>Sekmeler</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>Yuvarlatılmış</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>Bölümlü</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>Altı çizili</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>Her sekmenin rengini etkin olmasa da göster</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>Sekme oluşturmak için bir çiti başlığından sürükleyip başka bir çitin başlığına bırakın.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>Bukalemun</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>Simgeleri arka planla kaynaştır, fare yaklaşınca net göster</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>Beklemede görünürlük:</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane (*.%1.json *.quorvane.json)</source>
        <translation>Brindlewick Quorvane yapılandırması (*.%1.json *.quorvane.json)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>Yapılandırmayı dışa aktar</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Reemplazarlo?</source>
        <translation>“%1” zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>Bir yapılandırmayı içe aktar</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>Geçerli yapılandırma değiştirilecek (önce anlık görüntü olarak kaydedilir). Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>Dışa ve içe aktarma</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>Tüm yapılandırmayı içeren tek bir dosya: çitler, yerleşimler, kurallar ve görünüm. Aynı yapılandırmayı birkaç bilgisayara kurmaya yarar.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Dışa aktar…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>İçe aktar…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>Merkezi yapılandırma</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(yok)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>Başlangıçta buradan yükle:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Brindlewick Quorvane lo importa al iniciar.</source>
        <translation>Dosya son seferden bu yana değiştiyse (örneğin ağdaki paylaşılan bir klasörde), Brindlewick Quorvane başlangıçta onu içe aktarır.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>Dağıtım şablonları</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>Kilitli: sabit çitler ve kilitli yapılandırma</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>Esnek: sabit çitler, serbest yapılandırma</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>Serbest: hiçbir şey kilitli değil</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>“%1” uygulansın mı?</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>Kilit</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>Yapılandırmayı kilitle (çit oluşturulamaz, değiştirilemez, silinemez)</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>Brindlewick Quorvane&apos;ı oturumla birlikte başlat</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>Karşılama sihirbazını aç</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>%1 masaüstü simgeleri</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>Hızlı gizleme</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>Masaüstünde boş bir yere çift tıklamak çitleri ve simgeleri gizler ve yeniden gösterir</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>Yalnızca çitleri gizle, serbest simgeleri görünür bırak</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>Bir çitin veya simgenin her zaman görünür kalması için menüsünden “Hızlı gizlemenin dışında tut”u seçin.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>Otomatik gizleme</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>Çitleri ve simgeleri şu süre sonra gizle:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>Bilgisayar yeniden kullanılınca yeniden göster</translation>
    </message>
    <message>
        <source>No disponible: Brindlewick Quorvane se compiló sin KIdleTime (paquete kf6-kidletime-devel).</source>
        <translation>Kullanılamaz: Brindlewick Quorvane KIdleTime olmadan derlendi (kf6-kidletime-devel paketi).</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>Hızlı bakış</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>Çitleri açık pencerelerin üstüne getirir. Geri dönmek için aynı kısayolu, Esc tuşunu ya da boş bir yere tıklamayı kullanın.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>Kısayol:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>Aç/kapat: bir kez getirir, bir kez daha geri gönderir</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>Basılı tutulduğu sürece</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>Mod:</translation>
    </message>
    <message>
        <source>El atajo vale en todo Windows. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>Kısayol tüm Windows&apos;ta geçerlidir. Başka bir program bu birleşimi zaten kullanıyorsa değiştirirken uyarılırsınız.</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ Masaüstü hızlı bakış için başka bir birleşim kaydetti: “%1”. Masaüstü ayarlarında %2 sayfasından değiştirilir.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ Masaüstü bu birleşimi zaten “%1” için kullanıyor: hızlı bakış buna yanıt vermeyecek. Başka birini seçin.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Brindlewick.</source>
        <translation>Linux için masaüstü simgesi düzenleyici. Brindlewick ekosistemi.</translation>
    </message>
    <message>
        <source>Íconos propios del escritorio</source>
        <translation>Masaüstünün kendi simgeleri</translation>
    </message>
    <message>
        <source>El atajo vale en todo el escritorio. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>Kısayol tüm masaüstünde geçerlidir. Başka bir program bu birleşimi zaten kullanıyorsa değiştirirken uyarılırsınız.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>“%1” içe aktarılamadı. %2</translation>
    </message>
    <message>
        <source>«%1» no es un archivo normal; elija otro nombre.</source>
        <translation>“%1” normal bir dosya değil; başka bir ad seçin.</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %1)</source>
        <translation>Her gün otomatik bir anlık görüntü kaydet (son %1 tanesi saklanır)</translation>
    </message>
</context>
<context>
    <name>qv::ShellBackend</name>
    <message>
        <source>El escritorio de esta sesión no deja poner ventanas en la capa del escritorio, debajo de las demás. Brindlewick Quorvane se muestra en una ventana normal.</source>
        <translation>Bu oturumun masaüstü, pencerelerin diğerlerinin altındaki masaüstü katmanına yerleşmesine izin vermiyor. Brindlewick Quorvane sıradan bir pencerede gösteriliyor.</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>dosya çok büyük</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>içerik bir JSON nesnesi değil</translation>
    </message>
    <message>
        <source>no se pudo crear la carpeta %1: %2</source>
        <translation>%1 klasörü oluşturulamadı: %2</translation>
    </message>
</context>
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>dosya çok büyük</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>içerik bir JSON nesnesi değil</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>dosya kenara alınamadı (%1); değiştirilmeden korunuyor</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>boş bir ad yok</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>%1 dosyası okunamadı ve kenara alınamadı; üzerine yazılmıyor</translation>
    </message>
    <message>
        <source>La configuración ocuparía %1 MiB, más de los %2 MiB que se pueden cargar.</source>
        <translation>Yapılandırma %1 MiB yer kaplardı; bu, yüklenebilecek %2 MiB&apos;tan fazla.</translation>
    </message>
</context>
<context>
    <name>qv::WormholeDialog</name>
    <message>
        <source>Qué muestra el Burrowlink</source>
        <translation>Burrowlink&apos;in gösterdikleri</translation>
    </message>
    <message>
        <source>Crear un Burrowlink</source>
        <translation>Burrowlink oluştur</translation>
    </message>
    <message>
        <source>Burrowlink: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Burrowlink: uzayda bir tür solucan deliği!… Kişisel klasörünüzün herhangi bir klasöründeki bir türden dosyaları, taşımadan ya da kopyalamadan gösterir.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>Ne gösterir</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>Bu kategorilerdeki dosyalar:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>Bu biçimlerdeki dosyalar:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>Biçim ara</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>Kişisel klasörünüzdeki dosyalar sayılıyor…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>Nerede arar</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>Tüm kişisel klasörümde</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>Yalnızca bu klasörlerde:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>Ekle…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>Gizli klasörleri ve dosyaları dahil et</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>Kişisel klasörüme bağlanmış diğer diskleri dahil et</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>Taranmayan klasörler:</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>En fazla göster:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>Kişisel klasörünüzde bulunan dosyalar: %1</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>Aranacak klasör</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>Klasör kişisel klasörünüzün içinde olmalıdır.</translation>
    </message>
</context>
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir la entrada de inicio con la sesión.</source>
        <translation>Oturumla başlatma kaydı yazılamadı.</translation>
    </message>
</context>
<context>
    <name>qv::desktop</name>
    <message>
        <source>No hay ningún programa instalado para abrir archivos.</source>
        <translation>Dosyaları açmak için yüklü bir program yok.</translation>
    </message>
    <message>
        <source>El elemento ya no existe.</source>
        <translation>Öğe artık yok.</translation>
    </message>
    <message>
        <source>Ningún programa abre este tipo de archivo.</source>
        <translation>Bu dosya türünü açan bir program yok.</translation>
    </message>
    <message>
        <source>El programa que debía abrirlo falló.</source>
        <translation>Onu açması gereken program başarısız oldu.</translation>
    </message>
    <message>
        <source>El gestor de archivos falló: %1</source>
        <translation>Dosya yöneticisi başarısız oldu: %1</translation>
    </message>
    <message>
        <source>El enlace apunta a «%1», que no existe.</source>
        <translation>Bağlantı, var olmayan “%1” öğesini gösteriyor.</translation>
    </message>
</context>
<context>
    <name>qv::fileio</name>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation>%1 yazılamadı: %2</translation>
    </message>
    <message>
        <source>%1 no es un archivo normal</source>
        <translation>%1 normal bir dosya değil</translation>
    </message>
    <message>
        <source>no se pudo leer %1: %2</source>
        <translation>%1 okunamadı: %2</translation>
    </message>
</context>
<context>
    <name>qv::launcher</name>
    <message>
        <source>No se abre «%1»: es un lanzador que no es de confianza. Solo se abren los lanzadores instalados en el sistema y los archivos propios que son ejecutables por su dueño y que nadie más puede modificar.</source>
        <translation>“%1” açılmadı: güvenilmeyen bir başlatıcı. Yalnızca sistemde kurulu başlatıcılar ve sahibi tarafından çalıştırılabilen, başka kimsenin değiştiremediği kendi dosyalarınız açılır.</translation>
    </message>
    <message>
        <source>No se encuentra el programa «%1».</source>
        <translation>“%1” programı bulunamadı.</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>“%1” programı başlatılamadı.</translation>
    </message>
    <message>
        <source>El lanzador no indica ningún programa ni dirección que se pueda abrir.</source>
        <translation>Başlatıcı, açılabilecek bir program ya da adres belirtmiyor.</translation>
    </message>
    <message>
        <source>El lanzador apunta a algo que no existe: %1</source>
        <translation>Başlatıcı var olmayan bir şeyi gösteriyor: %1</translation>
    </message>
    <message>
        <source>El lanzador apunta a otro lanzador («%1»), que no se abre desde aquí.</source>
        <translation>Başlatıcı başka bir başlatıcıyı («%1») gösteriyor; o buradan açılmaz.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>Çöp Kutusu</translation>
    </message>
    <message>
        <source>No se pudo escribir el registro para restaurarlo: %1</source>
        <translation>Geri yükleme kaydı yazılamadı: %1</translation>
    </message>
    <message>
        <source>%1 no respondió</source>
        <translation>%1 yanıt vermedi</translation>
    </message>
    <message>
        <source>copia de seguridad no válida</source>
        <translation>geçersiz yedek</translation>
    </message>
    <message>
        <source>No hay papelera: no existe la carpeta %1.</source>
        <translation>Çöp kutusu yok: %1 klasörü mevcut değil.</translation>
    </message>
    <message>
        <source>No hay papelera que lo acoja; se dejó donde estaba.</source>
        <translation>Onu alacak bir çöp kutusu yok; olduğu yerde bırakıldı.</translation>
    </message>
</context>
</TS>
