<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>यह फ़ाइल Brindlewick Quorvane से निर्यात किया गया कॉन्फ़िगरेशन नहीं है।</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>यह सामान्य फ़ाइल नहीं है।</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>खोज फ़ोल्डर मौजूद नहीं है: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>नाम में अमान्य रेगुलर एक्सप्रेशन: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>सामग्री में अमान्य रेगुलर एक्सप्रेशन: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>मेटाडेटा में अमान्य रेगुलर एक्सप्रेशन: %1</translation>
    </message>
    <message>
        <source>Patrón de nombre inválido: %1</source>
        <translation>अमान्य नाम पैटर्न: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>एक्सटेंशन की अमान्य सूची: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>न्यूनतम आकार अधिकतम से बड़ा है।</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>आरंभ तिथि अंतिम तिथि के बाद की है।</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>उपयोग: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[विकल्प]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>विकल्प:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>तर्क:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>विकल्पों की यह सहायता दिखाएँ।</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Qt के सामान्य विकल्पों सहित सहायता दिखाएँ।</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>संस्करण दिखाएँ।</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>अज्ञात विकल्प: “%1”।</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>अज्ञात विकल्प: %1।</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>“%1” के बाद मान नहीं है।</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>“%1” कोई मान नहीं लेता।</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>सेटिंग्स खोलें।</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>बाड़ों और आइकनों को छिपाएँ या फिर से दिखाएँ।</translation>
    </message>
    <message>
        <source>Cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane बंद करें।</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>बाड़ों को खिड़कियों के ऊपर लाएँ या वापस भेजें (डेस्कटॉप शॉर्टकट को सौंपने के लिए)।</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>पूरा कॉन्फ़िगरेशन एक फ़ाइल में निर्यात करें।</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>निर्यात किया गया कॉन्फ़िगरेशन आयात करें।</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>डेस्कटॉप आइकन व्यवस्थापक।</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>सहेजा गया कॉन्फ़िगरेशन क्षतिग्रस्त था और अलग रख दिया गया; Brindlewick Quorvane नए सिरे से शुरू होता है।
%1</translation>
    </message>
    <message>
        <source>Cierre Brindlewick Quorvane para exportar o importar desde la línea de órdenes.</source>
        <translation>कमांड लाइन से निर्यात या आयात करने के लिए Brindlewick Quorvane बंद करें।</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>निर्यात नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Brindlewick Quorvane.</source>
        <translation>कॉन्फ़िगरेशन आयात हुआ। यह अगली बार Brindlewick Quorvane खुलने पर लागू होगा।</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Brindlewick Quorvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>कोई ग्राफ़िकल सत्र नहीं है: Brindlewick Quorvane उपयोगकर्ता के डेस्कटॉप पर खुलता है, किसी रिमोट कनेक्शन (SSH) या स्क्रिप्ट से नहीं।</translation>
    </message>
    <message>
        <source>no se pudo guardar la copia «%1» de la configuración actual (%2)</source>
        <translation>वर्तमान कॉन्फ़िगरेशन की प्रति “%1” सहेजी नहीं जा सकी (%2)</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; sigue en su sitio sin cambios y Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>सहेजा गया विन्यास न पढ़ा जा सका, न अलग रखा जा सका; वह बिना बदले अपनी जगह रहता है और Brindlewick Quorvane शुरू से आरंभ करता है।
%1</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer; se conserva y no se sobrescribe.
%1</source>
        <translation>सहेजा गया विन्यास पढ़ा नहीं जा सका; वह सुरक्षित रखा जाता है और उसके ऊपर लिखा नहीं जाता।
%1</translation>
    </message>
    <message>
        <source>No se pudo exportar: la configuración guardada no se pudo leer, y no se exporta la predeterminada en su lugar.</source>
        <translation>निर्यात नहीं हो सका: सहेजा गया विन्यास पढ़ा नहीं जा सका, और उसकी जगह डिफ़ॉल्ट विन्यास निर्यात नहीं किया जाता।</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>आयात</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ya está en marcha, pero no respondió a tiempo.</source>
        <translation>Brindlewick Quorvane पहले से चल रहा है, लेकिन उसने समय पर उत्तर नहीं दिया।</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>“%1” आयात नहीं किया जा सका। %2</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>रीसायकल बिन</translation>
    </message>
</context>
<context>
    <name>qv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>पृष्ठभूमि का रंग:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>पृष्ठभूमि की अपारदर्शिता:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>शीर्षक का रंग:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>शीर्षक के पाठ का रंग:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>रंग की तीव्रता:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>रंग की संतृप्ति:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>रूपरेखा:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>पतली रूपरेखा दिखाएँ</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>आइकनों के नाम:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>कई पंक्तियों में</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>एक पंक्ति में</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>छिपे हुए (माउस ले जाने पर दिखते हैं)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>आइकनों को रंगें:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>रंग नहीं</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>एक रंग से</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>स्वचालित, वॉलपेपर के अनुसार</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>रंगत का रंग:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>रंगत की तीव्रता:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>नियॉन:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>चमक वाले नियॉन रंग</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>सामान्य जैसा</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>इंटरफ़ेस वाला</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>शीर्षक का फ़ॉन्ट:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>शीर्षक का फ़ॉन्ट</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>आइकनों का आकार:</translation>
    </message>
</context>
<context>
    <name>qv::ColorButton</name>
    <message>
        <source>Tomar un color de la pantalla</source>
        <translation>स्क्रीन से रंग लें</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>रंग चुनें</translation>
    </message>
</context>
<context>
    <name>qv::Controller</name>
    <message>
        <source>Antes de importar</source>
        <translation>आयात से पहले</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>कॉन्फ़िगरेशन सहेजा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>Otro programa ya usa esa combinación de teclas. Elija otra para la vista rápida.</source>
        <translation>कोई दूसरा प्रोग्राम पहले से यह कुंजी संयोजन उपयोग कर रहा है। त्वरित झलक के लिए कोई दूसरा चुनें।</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>मैन्युअल</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>संशोधन की तिथि</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>उपयोग की संख्या</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>बाड़ और आइकन दिखाएँ</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>बाड़ और आइकन छिपाएँ</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>त्वरित झलक: बाड़ों को सामने लाएँ</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>सेटिंग्स…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>%1 से बाहर निकलें</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>नई बाड़</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>बिना शीर्षक</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>फ़ोल्डर पोर्टल हटाएँ</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>फ़ोल्डर पोर्टल “%1” हटाएँ?
फ़ोल्डर और उसकी फ़ाइलें जैसी हैं वैसी रहती हैं; कोई फ़ाइल नहीं हटाई जाती।</translation>
    </message>
    <message>
        <source>Borrar el Burrowlink</source>
        <translation>Burrowlink हटाएँ</translation>
    </message>
    <message>
        <source>¿Borrar el Burrowlink «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>Burrowlink “%1” हटाएँ?
इसमें दिखने वाली फ़ाइलें अपने फ़ोल्डरों में रहती हैं; कोई फ़ाइल नहीं हटाई जाती।</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>बाड़ हटाएँ</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>बाड़ “%1” हटाएँ?
इसके आइकन डेस्कटॉप पर लौट आते हैं; कोई फ़ाइल नहीं हटाई जाती।</translation>
    </message>
    <message>
        <source>No se pudo guardar la copia de seguridad de la disposición; no se cambió nada: %1</source>
        <translation>लेआउट की बैकअप प्रति सहेजी नहीं जा सकी; कुछ भी नहीं बदला गया: %1</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>पुनर्स्थापना से पहले</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>चित्र और मीडिया</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>प्रोग्राम</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>नाम नहीं बदला जा सका</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>नाम “%1” मान्य नहीं है।</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>अविश्वसनीय लॉन्चर</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>लॉन्चर “%1” विश्वसनीय के रूप में चिह्नित नहीं है।
इसे तभी चलाएँ जब आप जानते हों कि यह कहाँ से आया है।</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>विश्वास करें और चलाएँ</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>यह नहीं हो सका</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>“%1” नहीं खोला जा सका।</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>खोला नहीं जा सका</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>कचरा पेटी</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>स्थायी रूप से हटाएँ</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>“%1” को स्थायी रूप से हटाएँ?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>चुने गए आइटम (%1) स्थायी रूप से हटाएँ?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>यह क्रिया कचरा पेटी से होकर नहीं जाती और इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades de «%1».</source>
        <translation>“%1” के गुण नहीं दिखाए जा सके।</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades</source>
        <translation>गुण नहीं दिखाए जा सके</translation>
    </message>
    <message>
        <source>Se cambia en la configuración, en la página «%1».</source>
        <translation>इसे सेटिंग्स में “%1” पृष्ठ पर बदला जा सकता है।</translation>
    </message>
</context>
<context>
    <name>qv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>%1 का मेनू खोलने के लिए डेस्कटॉप पर राइट-क्लिक करें</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>यहाँ बाड़ बनाएँ</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>फ़ोल्डर पोर्टल बनाएँ…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>वह फ़ोल्डर जिसे पोर्टल दिखाएगा</translation>
    </message>
    <message>
        <source>Crear un Burrowlink…</source>
        <translation>Burrowlink बनाएँ…</translation>
    </message>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>Brindlewick Quorvane का कॉन्फ़िगरेशन लॉक है</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane…</source>
        <translation>Brindlewick Quorvane सेटिंग्स…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Brindlewick Quorvane से बाहर निकलें</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>चिपकाएँ</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>स्वतंत्र आइकन व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>नियमों से डेस्कटॉप व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>पृष्ठ</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>पृष्ठ %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>एक पृष्ठ जोड़ें</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>बाड़ और आइकन दिखाएँ</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>बाड़ और आइकन छिपाएँ</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>%1 डेस्कटॉप</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>वॉलपेपर…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>%1 डेस्कटॉप मेनू…</translation>
    </message>
    <message>
        <source>Escritorio del sistema</source>
        <translation>सिस्टम डेस्कटॉप</translation>
    </message>
    <message>
        <source>Menú propio del escritorio…</source>
        <translation>डेस्कटॉप का अपना मेनू…</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio para abrir su propio menú</source>
        <translation>डेस्कटॉप का अपना मेनू खोलने के लिए डेस्कटॉप पर राइट-क्लिक करें</translation>
    </message>
</context>
<context>
    <name>qv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>“%1” का रूप</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>बदलाव तुरंत दिखते हैं। “सामान्य जैसा” चिह्नित चीज़ें सामान्य सेटिंग का पालन करती हैं।</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>सब सामान्य जैसा</translation>
    </message>
</context>
<context>
    <name>qv::FenceBody</name>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>चुने गए फ़ोल्डरों में इस प्रकार की कोई फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>खोज रहे हैं…</translation>
    </message>
    <message>
        <source>Renombrar separador</source>
        <translation>विभाजक का नाम बदलें</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>विभाजक</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>पाठ:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>विभाजक हटाएँ</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>बाड़ से बाहर निकालें</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>चिपकाएँ</translation>
    </message>
</context>
<context>
    <name>qv::FenceWidget</name>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>Brindlewick Quorvane का कॉन्फ़िगरेशन लॉक है</translation>
    </message>
    <message>
        <source>Renombrar el cerco</source>
        <translation>बाड़ का नाम बदलें</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>इसके अनुसार क्रमबद्ध करें</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>इस रूप में देखें</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>आइकन</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>सूची</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>सामान्य सेटिंग का उपयोग करें</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>हमेशा दिखे</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>माउस ऊपर लाने पर दिखे</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>छिपा हुआ</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>बाड़ का रूप…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>फैलाएँ</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>समेटें</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>सबफ़ोल्डर में जाने दें</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>पोर्टल के फ़ोल्डर पर लौटें</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>फ़ोल्डर खोलें</translation>
    </message>
    <message>
        <source>Qué muestra el Burrowlink…</source>
        <translation>Burrowlink क्या दिखाता है…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>ताज़ा करें</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>विभाजक जोड़ें</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>खोजें…</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>स्क्रीन पर ले जाएँ</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>पृष्ठ</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>सभी पृष्ठों पर</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>पृष्ठ %1</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>यह टैब अलग करें</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>बाड़ लॉक करें</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>त्वरित छिपाव से बाहर रखें</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>माउस ऊपर लाने तक अदृश्य</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>बाड़ हटाएँ</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>यह टैब हटाएँ</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>नाम:</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>शीर्षकहीन</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>“%1” में चुने गए (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>फ़ोल्डर पोर्टल “%1”: %2</translation>
    </message>
    <message>
        <source>Los archivos del Burrowlink «%1»</source>
        <translation>Burrowlink “%1” की फ़ाइलें</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>बाड़ “%1” की फ़ाइलें और फ़ोल्डर</translation>
    </message>
</context>
<context>
    <name>qv::FileOps</name>
    <message>
        <source>No se pudo crear el enlace «%1».</source>
        <translation>लिंक “%1” नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>«%1» es un archivo especial (tubería, socket o dispositivo) y no se puede copiar.</source>
        <translation>“%1” एक विशेष फ़ाइल (पाइप, सॉकेट या डिवाइस) है और इसकी प्रतिलिपि नहीं बनाई जा सकती।</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>फ़ोल्डर “%1” नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>किसी फ़ोल्डर को उसी के अंदर नहीं ले जाया जा सकता: %1</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original.</source>
        <translation>“%1” की प्रतिलिपि बन गई, लेकिन मूल को हटाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>नाम “%1” मान्य नहीं है।</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>“%1” नाम का आइटम पहले से मौजूद है।</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>“%1” का नाम नहीं बदला जा सका।</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>हटाया नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>“%1” को बदला नहीं जा सका।</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>फ़ाइल पहले से मौजूद है</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.
¿Qué desea hacer?</source>
        <translation>डेस्कटॉप पर “%1” नाम का आइटम पहले से मौजूद है।
आप क्या करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>दोनों रखें</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>बाकी टकरावों के लिए भी यही करें</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>संभव नहीं</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>डेस्कटॉप पर ले जाया जा रहा है…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>डेस्कटॉप पर कॉपी किया जा रहा है…</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>कुछ समस्याएँ हुईं</translation>
    </message>
    <message>
        <source>No se pudo copiar «%1»: %2</source>
        <translation>“%1” की प्रतिलिपि नहीं बन सकी: %2</translation>
    </message>
    <message>
        <source>No se pudo leer la carpeta «%1»: %2</source>
        <translation>फ़ोल्डर “%1” पढ़ा नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>«%1» no es una ruta absoluta.</source>
        <translation>“%1” पूर्ण पथ नहीं है।</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera «%1»: %2</source>
        <translation>“%1” को रीसायकल बिन में नहीं भेजा जा सका: %2</translation>
    </message>
</context>
<context>
    <name>qv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>स्वागत है</translation>
    </message>
    <message>
        <source>Bienvenido a Brindlewick Quorvane</source>
        <translation>Brindlewick Quorvane में आपका स्वागत है</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Brindlewick Quorvane डेस्कटॉप के आइकन बाड़ों में सजाता है: शीर्षक वाले क्षेत्र जिन्हें खिसकाया, समेटा और छिपाया जा सकता है। पहले अपनी भाषा चुनें।</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>%1 के आइकन</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>अब से Brindlewick Quorvane डेस्कटॉप के सभी आइकन बनाता है, बाड़ों के अंदर और बाहर। यदि %1 अपने आइकन दिखाता रहा, तो वे दो बार दिखेंगे।</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>सुझाई गई बाड़ें</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Brindlewick Quorvane चार बाड़ें बना सकता है, फ़ोल्डर, दस्तावेज़, चित्र और मल्टीमीडिया, और प्रोग्राम, और डेस्कटॉप पर पहले से मौजूद चीज़ें उनमें रख सकता है। नई फ़ाइलें अपने आप अपनी बाड़ में जाएँगी।</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>सुझाई गई बाड़ें बनाएँ और डेस्कटॉप व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>सब तैयार है</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• बाड़ बनाने के लिए डेस्कटॉप पर दायाँ क्लिक करके खींचें।
• शीर्षक पर डबल क्लिक करने से बाड़ सिमट जाती है।
• डेस्कटॉप की खाली जगह पर डबल क्लिक करने से बाड़ें और आइकन छिपते हैं और फिर दिखते हैं।
• सेटिंग्स डेस्कटॉप मेनू में और सिस्टम ट्रे के आइकन में हैं।</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>सत्र के साथ Brindlewick Quorvane शुरू करें</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>समाप्त</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio</source>
        <translation>डेस्कटॉप के अपने आइकन</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si el escritorio sigue mostrando los suyos, se verán dos veces.</source>
        <translation>अब से Brindlewick Quorvane डेस्कटॉप के सभी आइकन बनाता है, बाड़ों के अंदर और बाहर। यदि डेस्कटॉप अपने आइकन दिखाता रहा, तो वे दो बार दिखेंगे।</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio (clic derecho en un espacio vacío). También se abre al iniciar Brindlewick Quorvane otra vez, por ejemplo desde el menú de aplicaciones.</source>
        <translation>• बाड़ बनाने के लिए डेस्कटॉप पर दायाँ क्लिक करके खींचें।
• शीर्षक पर डबल क्लिक करने से बाड़ सिमट जाती है।
• डेस्कटॉप की खाली जगह पर डबल क्लिक करने से बाड़ें और आइकन छिपते हैं और फिर दिखते हैं।
• सेटिंग्स डेस्कटॉप मेनू में हैं (किसी खाली जगह पर दायाँ क्लिक करें)। Brindlewick Quorvane को फिर से शुरू करने पर भी, उदाहरण के लिए ऐप्लिकेशन मेनू से, वे खुल जाती हैं।</translation>
    </message>
</context>
<context>
    <name>qv::GlobalShortcuts</name>
    <message>
        <source>El atajo no funciona en esta sesión: el escritorio no ofrece atajos de teclado globales a los programas (el portal GlobalShortcuts), y en una sesión Wayland las teclas no llegan a un programa X11 mientras se usan otras ventanas. Puede asignar la orden «brindlewick-qvx --peek» a un atajo en la configuración del escritorio.</source>
        <translation>इस सत्र में शॉर्टकट काम नहीं करता: डेस्कटॉप प्रोग्रामों को वैश्विक कीबोर्ड शॉर्टकट नहीं देता (GlobalShortcuts पोर्टल), और Wayland सत्र में दूसरी विंडो इस्तेमाल होते समय कुंजियाँ किसी X11 प्रोग्राम तक नहीं पहुँचतीं। आप डेस्कटॉप की सेटिंग में “brindlewick-qvx --peek” आदेश को किसी शॉर्टकट से जोड़ सकते हैं।</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: esa tecla no se puede usar en un atajo global. Elija otra combinación.</source>
        <translation>शॉर्टकट “%1” निर्धारित नहीं हुआ: यह कुंजी किसी वैश्विक शॉर्टकट में उपयोग नहीं की जा सकती। कोई दूसरा संयोजन चुनें।</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: otro programa ya usa esa combinación de teclas. Elija otra.</source>
        <translation>शॉर्टकट “%1” निर्धारित नहीं हुआ: कोई दूसरा प्रोग्राम पहले से यह कुंजी संयोजन उपयोग कर रहा है। कोई दूसरा चुनें।</translation>
    </message>
</context>
<context>
    <name>qv::HelpWindow</name>
    <message numerus="yes">
        <source>%n resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%n परिणाम। F3 से पृष्ठ पर अगले मिलान पर जाएँ।</numerusform>
            <numerusform>%n परिणाम। F3 से पृष्ठ पर अगले मिलान पर जाएँ।</numerusform>
        </translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>मैनुअल में “%1” नहीं मिला।</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>मैनुअल की शुरुआत</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>मैनुअल में खोजें…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>विषय-सूची</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>अ–ह</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>परिणाम</translation>
    </message>
</context>
<context>
    <name>qv::ItemView</name>
    <message>
        <source>Papelera</source>
        <translation>रद्दी</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>इसके साथ खोलें…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>काटें</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>रद्दी में ले जाएँ</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>स्थायी रूप से हटाएँ</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>त्वरित छिपाव से बाहर रखें</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>फ़ोल्डर में दिखाएँ</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>गुण</translation>
    </message>
</context>
<context>
    <name>qv::Messages</name>
    <message>
        <source>Aceptar</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>qv::NativeDesktop</name>
    <message>
        <source>Configuración de pantalla</source>
        <translation>डिस्प्ले सेटिंग्स</translation>
    </message>
    <message>
        <source>Personalizar</source>
        <translation>वैयक्तिकृत करें</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>टर्मिनल खोलें</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», elija «Escritorio» en lugar de «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>डेस्कटॉप पर दायाँ क्लिक करें और “डेस्कटॉप और वॉलपेपर कॉन्फ़िगर करें…” चुनें। “लेआउट” में “फ़ोल्डर दृश्य” की जगह “डेस्कटॉप” चुनें और “लागू करें” दबाएँ।</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», vuelva a elegir «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>डेस्कटॉप पर दायाँ क्लिक करें और “डेस्कटॉप और वॉलपेपर कॉन्फ़िगर करें…” चुनें। “लेआउट” में फिर से “फ़ोल्डर दृश्य” चुनें और “लागू करें” दबाएँ।</translation>
    </message>
</context>
<context>
    <name>qv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>हो गया, मैंने बदल दिया</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Brindlewick Quorvane está abierto</source>
        <translation>Brindlewick Quorvane खुला रहने तक %1 के आइकन छिपाएँ</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane डेस्कटॉप के सभी आइकन बनाता है। %1 के आइकन Brindlewick Quorvane बंद होने पर अपने आप लौट आते हैं।</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>%1 Brindlewick Quorvane के नीचे अपने आइकन दिखाता है: वे दो बार दिखेंगे।</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>यह डेस्कटॉप अपने आइकन नहीं बनाता: कुछ बदलने की ज़रूरत नहीं।</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 Brindlewick Quorvane के नीचे अपने आइकन दिखाता है। उन्हें छिपा देना अच्छा है ताकि वे दो बार न दिखें।</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>%1 के आइकन छिपाएँ</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>%1 के आइकन छिपे हैं: Brindlewick Quorvane उनकी जगह लेता है।</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>%1 के आइकन फिर से दिखाएँ</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>पता नहीं चल सका कि %1 अपने आइकन दिखाता है या नहीं।</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>बदलाव नहीं किया जा सका: %1</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio mientras Brindlewick Quorvane está abierto</source>
        <translation>Brindlewick Quorvane खुला रहने तक डेस्कटॉप के अपने आइकन छिपाएँ</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los propios del escritorio vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane डेस्कटॉप के सभी आइकन बनाता है। डेस्कटॉप के अपने आइकन Brindlewick Quorvane बंद होने पर अपने आप लौट आते हैं।</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>डेस्कटॉप Brindlewick Quorvane के नीचे अपने आइकन दिखाता है: वे दो बार दिखेंगे।</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>डेस्कटॉप Brindlewick Quorvane के नीचे अपने आइकन दिखाता है। उन्हें छिपा देना अच्छा है ताकि वे दो बार न दिखें।</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio</source>
        <translation>डेस्कटॉप के अपने आइकन छिपाएँ</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>डेस्कटॉप के अपने आइकन छिपे हैं: Brindlewick Quorvane उनकी जगह लेता है।</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos propios del escritorio</source>
        <translation>डेस्कटॉप के अपने आइकन फिर से दिखाएँ</translation>
    </message>
    <message>
        <source>No se pudo consultar si el escritorio muestra sus propios íconos.</source>
        <translation>पता नहीं चल सका कि डेस्कटॉप अपने आइकन दिखाता है या नहीं।</translation>
    </message>
</context>
<context>
    <name>qv::ProgramChooser</name>
    <message>
        <source>Abrir con</source>
        <translation>इसके साथ खोलें</translation>
    </message>
    <message>
        <source>Elija el programa que abre «%1»:</source>
        <translation>वह प्रोग्राम चुनें जो “%1” खोले:</translation>
    </message>
    <message>
        <source>Usar siempre este programa para los archivos de tipo «%1»</source>
        <translation>“%1” प्रकार की फ़ाइलों के लिए हमेशा यही प्रोग्राम इस्तेमाल करें</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Ningún programa instalado abre archivos de tipo «%1».</source>
        <translation>कोई भी इंस्टॉल किया गया प्रोग्राम “%1” प्रकार की फ़ाइलें नहीं खोलता।</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1» como programa predeterminado.
%2</source>
        <translation>“%1” को डिफ़ॉल्ट प्रोग्राम के रूप में सहेजा नहीं जा सका।
%2</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>प्रोग्राम “%1” शुरू नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>Ningún programa instalado dice que abre archivos de este tipo. Estos son todos los programas instalados.</source>
        <translation>कोई भी इंस्टॉल किया गया प्रोग्राम यह नहीं बताता कि वह इस प्रकार की फ़ाइलें खोलता है। ये सभी इंस्टॉल किए गए प्रोग्राम हैं।</translation>
    </message>
</context>
<context>
    <name>qv::SaveNotice</name>
    <message>
        <source>No se pudo guardar la configuración al salir; se pierden los cambios que no se guardaron: %1</source>
        <translation>बाहर निकलते समय कॉन्फ़िगरेशन सहेजा नहीं जा सका; जो बदलाव सहेजे नहीं गए थे, वे खो जाएँगे: %1</translation>
    </message>
</context>
<context>
    <name>qv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>फ़ाइलें खोजें</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>खोज मानदंड</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  photo_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>अल्पविराम से अलग एक या अधिक एक्सटेंशन, ज़रूरत हो तो वाइल्डकार्ड के साथ। ये नाम फ़िल्टर के साथ जुड़ते हैं।</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>फ़ाइल के अंदर का पाठ...</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>लेखक, शीर्षक, कैमरा, कलाकार...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>फ़ाइल अपने बारे में जो बताती है उसमें खोजता है: दस्तावेज़ों और PDF के लेखक और शीर्षक, फ़ोटो का कैमरा और तारीख, संगीत का कलाकार और एल्बम। बड़े-छोटे अक्षरों में भेद नहीं करता।</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>कोई सीमा नहीं</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>बाइट</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>सबफ़ोल्डर में खोजें</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>छिपी फ़ाइलें शामिल करें</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>फ़ोल्डर शामिल करें</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>जिन फ़ोल्डरों का नाम मेल खाता है उन्हें भी दिखाता है। सामग्री, आकार, एक्सटेंशन या मेटाडेटा से खोजते समय लागू नहीं होता।</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>रेगुलर एक्सप्रेशन का उपयोग करें (नाम, सामग्री और मेटाडेटा)</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>के बीच</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>पथ</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>संशोधित</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>नाम (वाइल्डकार्ड):</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>एक्सटेंशन:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>सामग्री:</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>मेटाडेटा:</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>कहाँ खोजें:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>आकार:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>संशोधित:</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>तैयार</translation>
    </message>
    <message>
        <source>El tamaño mínimo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>न्यूनतम आकार “%1” बाइट की पूर्ण संख्या नहीं है: इसे बिना इकाई के लिखें।</translation>
    </message>
    <message>
        <source>El tamaño máximo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>अधिकतम आकार “%1” बाइट की पूर्ण संख्या नहीं है: इसे बिना इकाई के लिखें।</translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>खोजने के लिए कुछ नहीं है: यह बाड़ खाली है।</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>खोज जारी है...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>खोज जारी है... %Ln मिला</numerusform>
            <numerusform>खोज जारी है... %Ln मिले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>रोका गया: %Ln परिणाम।</numerusform>
            <numerusform>रोका गया: %Ln परिणाम।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln परिणाम मिला।</numerusform>
            <numerusform>%Ln परिणाम मिले।</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>इसके साथ खोलें…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>फ़ोल्डर में दिखाएँ</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>काटें</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>पथ कॉपी करें</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>नाम कॉपी करें</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>रद्दी में ले जाएँ</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>स्थायी रूप से हटाएँ</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>गुण</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>क्या %Ln आइटम एक साथ खोलें?</numerusform>
            <numerusform>क्या %Ln आइटम एक साथ खोलें?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>नाम:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>“%1” को रद्दी में ले जाएँ?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>%Ln आइटम रद्दी में ले जाएँ?</numerusform>
            <numerusform>%Ln आइटम रद्दी में ले जाएँ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::SettingsDialog</name>
    <message>
        <source>Carpetas</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>चित्र</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>ऑडियो</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>संपीड़ित फ़ाइलें</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>प्रोग्राम और लॉन्चर</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>अन्य</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>बाड़ें</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>रूप</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>छिपाना</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>नियम</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>लेआउट</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>परिनियोजन</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>आइकन</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Brindlewick Quorvane से बाहर निकलें</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>शीर्षक पट्टी</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>हमेशा दिखे</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>माउस ऊपर लाने पर दिखे</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>छिपा हुआ</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>बाड़ों का शीर्षक:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>शीर्षक के बिना, बाड़ को उसकी पृष्ठभूमि खींचकर हिलाया जाता है। हर बाड़ अपने मेनू से अपनी अलग सेटिंग रख सकती है।</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>समेटी गई बाड़ें</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>शीर्षक पर डबल क्लिक करने से बाड़ सिमटकर केवल शीर्षक रह जाती है।</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>माउस ऊपर लाने पर</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>शीर्षक पर क्लिक करने पर</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>माउस ऊपर रुकने पर</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>अस्थायी रूप से फैलाएँ:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>प्रतीक्षा:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>खिसकाते और आकार बदलते समय संरेखण</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>दूसरी बाड़ों और स्क्रीन के किनारों से संरेखित करें</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>पिक्सेल</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>आइकन आकार</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>अंतराल:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>इतने की ग्रिड से संरेखित करें:</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>डेस्कटॉप पृष्ठ</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>बाड़ों के कई पृष्ठ उपयोग करें</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>पृष्ठों की संख्या:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>किनारे पर प्रतीक्षा:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>पृष्ठ बदलने के लिए, डेस्कटॉप की किसी खाली जगह को बाएँ बटन से स्क्रीन के बाएँ या दाएँ किनारे तक खींचें और कुछ क्षण रुकें; आप इसे डेस्कटॉप मेनू के «पृष्ठ» से भी चुन सकते हैं। हर बाड़ अपने मेनू से अपना पृष्ठ चुनती है; वह सभी पृष्ठों पर भी हो सकती है।</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>बाड़ बनाने के लिए, डेस्कटॉप पर दायाँ क्लिक करके खींचें, या डेस्कटॉप मेनू में «यहाँ बाड़ बनाएँ» चुनें।</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>छोटा</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>बड़ा</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>बहुत बड़ा</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>विशाल</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>आइकनों का आकार:</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Windows. Ecosistema Brindlewick.</source>
        <translation>Windows के लिए डेस्कटॉप आइकन व्यवस्थापक। Brindlewick इकोसिस्टम।</translation>
    </message>
    <message>
        <source>Banderas: dibujos simplificados hechos para Brindlewick Quorvane.</source>
        <translation>झंडे: Brindlewick Quorvane के लिए बनाए गए सरल चित्र।</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>स्नैपशॉट बाड़ों, उनकी सामग्री, मॉनिटरों के हर संयोजन में उनकी स्थितियों और नियमों को सहेजता है। किसी को पुनर्स्थापित करने पर मौजूदा लेआउट पहले सहेजा जाता है, ताकि आप चाहें तो वापस जा सकें।</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>स्नैपशॉट सहेजें…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>स्नैपशॉट</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>नाम:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>«%1» पुनर्स्थापित करें? मौजूदा लेआउट पहले स्नैपशॉट के रूप में सहेजा जाता है।</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>स्नैपशॉट «%1» हटाएँ?</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>इस प्रकार का है</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>यह एक्सटेंशन है</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>नाम मेल खाता है</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>इतने से कम (दिन) पहले बदला गया</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>इतने से अधिक (दिन) पहले बदला गया</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>इससे बड़ा (KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>इससे छोटा (KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>लक्ष्य में शामिल है</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>बाकी सब</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>डेस्कटॉप की हर नई फ़ाइल, ऊपर से नीचे, उस पहले नियम की बाड़ में जाती है जिस पर वह खरी उतरती है। «बाकी सब» उसे पाता है जो किसी पर खरा नहीं उतरता; इसे आख़िर में रखना बेहतर है।</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>नई फ़ाइलों पर नियम लागू करें</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>सक्रिय</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>शर्त</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>मान</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>बाड़</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(बिना शीर्षक)</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(कोई भी फ़ाइल)</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>नीचे</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>डेस्कटॉप अभी व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Se ordenaron %1 íconos.</source>
        <translation>%1 आइकन व्यवस्थित किए गए।</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>पहले एक बाड़ बनाएँ: नियम फ़ाइलों को बाड़ों में भेजते हैं।</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>बाड़ों और डेस्कटॉप आइकनों का सामान्य रूप। हर बाड़ इसे अपने मेनू के “बाड़ का रूप…” से बदल सकती है।</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>रंग, फ़ॉन्ट और आइकन</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>शीर्षक पट्टी को थोड़ा गहरा करें</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>टैब</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>क्लासिक</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>गोल</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>खंडित</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>रेखांकित</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>शैली:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>हर टैब का रंग दिखाएँ, भले वह सक्रिय न हो</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>टैब बनाने के लिए, किसी बाड़ को उसके शीर्षक से खींचें और दूसरी बाड़ के शीर्षक पर छोड़ें।</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>गिरगिट</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>आइकनों को पृष्ठभूमि में घोलें और माउस पास आने पर साफ़ दिखाएँ</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>विश्राम में दृश्यता:</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane (*.%1.json *.quorvane.json)</source>
        <translation>Brindlewick Quorvane कॉन्फ़िगरेशन (*.%1.json *.quorvane.json)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>कॉन्फ़िगरेशन निर्यात करें</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>निर्यात</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Reemplazarlo?</source>
        <translation>“%1” पहले से मौजूद है। बदलें?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>कॉन्फ़िगरेशन आयात करें</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>आयात</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>मौजूदा कॉन्फ़िगरेशन बदल दिया जाएगा (पहले स्नैपशॉट के रूप में सहेजा जाता है)। जारी रखें?</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>निर्यात और आयात</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>पूरे कॉन्फ़िगरेशन वाली एक ही फ़ाइल: बाड़ें, लेआउट, नियम और रूप। इससे कई पीसी पर एक जैसा कॉन्फ़िगरेशन लगाया जा सकता है।</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>निर्यात…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>आयात…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>केंद्रीय कॉन्फ़िगरेशन</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(कोई नहीं)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>चुनें…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>शुरू होने पर यहाँ से लोड करें:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Brindlewick Quorvane lo importa al iniciar.</source>
        <translation>यदि फ़ाइल पिछली बार से बदल गई है (जैसे नेटवर्क के साझा फ़ोल्डर में), तो Brindlewick Quorvane शुरू होने पर उसे आयात करता है।</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>परिनियोजन टेम्पलेट</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>लॉक: स्थिर बाड़ें और लॉक कॉन्फ़िगरेशन</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>लचीला: स्थिर बाड़ें, खुला कॉन्फ़िगरेशन</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>मुक्त: कुछ भी लॉक नहीं</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>लागू करें</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>“%1” लागू करें?</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>लॉक</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>कॉन्फ़िगरेशन लॉक करें (बाड़ें बनाई, बदली या हटाई नहीं जा सकतीं)</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>शुरुआत</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>सत्र के साथ Brindlewick Quorvane शुरू करें</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>स्वागत विज़ार्ड खोलें</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>%1 के डेस्कटॉप आइकन</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>त्वरित छिपाव</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>डेस्कटॉप की खाली जगह पर डबल क्लिक से बाड़ें और आइकन छिपते हैं और फिर दिखते हैं</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>केवल बाड़ें छिपाएँ और स्वतंत्र आइकन दिखते रहने दें</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>किसी बाड़ या आइकन को हमेशा दिखता रखने के लिए उसके मेनू में “त्वरित छिपाव से बाहर रखें” चुनें।</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>स्वचालित छिपाव</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>कभी नहीं</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>बाड़ें और आइकन इसके बाद छिपाएँ:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>कंप्यूटर फिर से इस्तेमाल होने पर उन्हें फिर दिखाएँ</translation>
    </message>
    <message>
        <source>No disponible: Brindlewick Quorvane se compiló sin KIdleTime (paquete kf6-kidletime-devel).</source>
        <translation>उपलब्ध नहीं: Brindlewick Quorvane को KIdleTime के बिना बनाया गया (पैकेज kf6-kidletime-devel)।</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>त्वरित झलक</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>बाड़ों को खुली विंडो के ऊपर ले आता है। वापस जाने के लिए वही शॉर्टकट, Esc या खाली जगह पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>शॉर्टकट:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>टॉगल: एक बार लाता है, दूसरी बार लौटाता है</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>जब तक दबाकर रखा जाए</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>मोड:</translation>
    </message>
    <message>
        <source>El atajo vale en todo Windows. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>यह शॉर्टकट पूरे Windows में काम करता है। यदि कोई और प्रोग्राम यही संयोजन उपयोग करता है, तो बदलते समय आपको बताया जाएगा।</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ डेस्कटॉप ने त्वरित झलक के लिए दूसरा संयोजन दर्ज किया: “%1”। इसे डेस्कटॉप की सेटिंग्स में %2 के पेज पर बदला जाता है।</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ डेस्कटॉप यह संयोजन पहले से “%1” के लिए उपयोग करता है: त्वरित झलक इस पर प्रतिक्रिया नहीं देगी। दूसरा चुनें।</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Brindlewick.</source>
        <translation>Linux के लिए डेस्कटॉप आइकन व्यवस्थापक। Brindlewick इकोसिस्टम।</translation>
    </message>
    <message>
        <source>Íconos propios del escritorio</source>
        <translation>डेस्कटॉप के अपने आइकन</translation>
    </message>
    <message>
        <source>El atajo vale en todo el escritorio. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>यह शॉर्टकट पूरे डेस्कटॉप में काम करता है। यदि कोई और प्रोग्राम यही संयोजन उपयोग करता है, तो बदलते समय आपको बताया जाएगा।</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>“%1” आयात नहीं किया जा सका। %2</translation>
    </message>
    <message>
        <source>«%1» no es un archivo normal; elija otro nombre.</source>
        <translation>“%1” सामान्य फ़ाइल नहीं है; कोई दूसरा नाम चुनें।</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %1)</source>
        <translation>हर दिन एक स्वचालित स्नैपशॉट सहेजें (आख़िरी %1 रखे जाते हैं)</translation>
    </message>
</context>
<context>
    <name>qv::ShellBackend</name>
    <message>
        <source>El escritorio de esta sesión no deja poner ventanas en la capa del escritorio, debajo de las demás. Brindlewick Quorvane se muestra en una ventana normal.</source>
        <translation>इस सत्र का डेस्कटॉप विंडो को डेस्कटॉप परत में, बाकी विंडो के नीचे, रखने नहीं देता। Brindlewick Quorvane एक सामान्य विंडो में दिखाया जाता है।</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>फ़ाइल बहुत बड़ी है</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>सामग्री JSON ऑब्जेक्ट नहीं है</translation>
    </message>
    <message>
        <source>no se pudo crear la carpeta %1: %2</source>
        <translation>फ़ोल्डर %1 नहीं बनाया जा सका: %2</translation>
    </message>
</context>
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>फ़ाइल बहुत बड़ी है</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>सामग्री JSON ऑब्जेक्ट नहीं है</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>फ़ाइल को अलग नहीं रखा जा सका (%1); इसे बिना बदले रखा गया है</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>कोई खाली नाम उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>फ़ाइल %1 न पढ़ी जा सकी, न अलग रखी जा सकी; इसे अधिलेखित नहीं किया जाएगा</translation>
    </message>
    <message>
        <source>La configuración ocuparía %1 MiB, más de los %2 MiB que se pueden cargar.</source>
        <translation>कॉन्फ़िगरेशन %1 MiB लेगा, जो लोड किए जा सकने वाले %2 MiB से अधिक है।</translation>
    </message>
</context>
<context>
    <name>qv::WormholeDialog</name>
    <message>
        <source>Qué muestra el Burrowlink</source>
        <translation>Burrowlink क्या दिखाता है</translation>
    </message>
    <message>
        <source>Crear un Burrowlink</source>
        <translation>Burrowlink बनाएँ</translation>
    </message>
    <message>
        <source>Burrowlink: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Burrowlink: अंतरिक्ष के वर्महोल जैसा कुछ!… यह आपके निजी फ़ोल्डर के किसी भी फ़ोल्डर में मौजूद एक प्रकार की फ़ाइलें, उन्हें हटाए या कॉपी किए बिना, दिखाता है।</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>नाम:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>क्या दिखाता है</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>इन श्रेणियों की फ़ाइलें:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>इन प्रारूपों की फ़ाइलें:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>प्रारूप खोजें</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>आपके निजी फ़ोल्डर की फ़ाइलें गिनी जा रही हैं…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>कहाँ खोजता है</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>मेरे पूरे निजी फ़ोल्डर में</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>केवल इन फ़ोल्डरों में:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>जोड़ें…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>छिपे हुए फ़ोल्डर और फ़ाइलें शामिल करें</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>मेरे निजी फ़ोल्डर के भीतर माउंट की गई अन्य डिस्क शामिल करें</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>फ़ोल्डर जिन्हें नहीं खोजा जाता:</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>अधिकतम दिखाएँ:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>आपके निजी फ़ोल्डर में मिली फ़ाइलें: %1</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>खोजने के लिए फ़ोल्डर</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>फ़ोल्डर आपके निजी फ़ोल्डर के भीतर होना चाहिए।</translation>
    </message>
</context>
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir la entrada de inicio con la sesión.</source>
        <translation>सत्र के साथ शुरू होने की प्रविष्टि नहीं लिखी जा सकी।</translation>
    </message>
</context>
<context>
    <name>qv::desktop</name>
    <message>
        <source>No hay ningún programa instalado para abrir archivos.</source>
        <translation>फ़ाइलें खोलने के लिए कोई प्रोग्राम इंस्टॉल नहीं है।</translation>
    </message>
    <message>
        <source>El elemento ya no existe.</source>
        <translation>यह आइटम अब मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Ningún programa abre este tipo de archivo.</source>
        <translation>कोई भी प्रोग्राम इस प्रकार की फ़ाइल नहीं खोलता।</translation>
    </message>
    <message>
        <source>El programa que debía abrirlo falló.</source>
        <translation>जिस प्रोग्राम को इसे खोलना था, वह विफल रहा।</translation>
    </message>
    <message>
        <source>El gestor de archivos falló: %1</source>
        <translation>फ़ाइल प्रबंधक विफल रहा: %1</translation>
    </message>
    <message>
        <source>El enlace apunta a «%1», que no existe.</source>
        <translation>लिंक “%1” की ओर इशारा करता है, जो मौजूद नहीं है।</translation>
    </message>
</context>
<context>
    <name>qv::fileio</name>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation>%1 लिखी नहीं जा सकी: %2</translation>
    </message>
    <message>
        <source>%1 no es un archivo normal</source>
        <translation>%1 सामान्य फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>no se pudo leer %1: %2</source>
        <translation>%1 पढ़ी नहीं जा सकी: %2</translation>
    </message>
</context>
<context>
    <name>qv::launcher</name>
    <message>
        <source>No se abre «%1»: es un lanzador que no es de confianza. Solo se abren los lanzadores instalados en el sistema y los archivos propios que son ejecutables por su dueño y que nadie más puede modificar.</source>
        <translation>“%1” नहीं खोला गया: यह एक अविश्वसनीय लॉन्चर है। केवल सिस्टम में इंस्टॉल किए गए लॉन्चर और आपकी अपनी वे फ़ाइलें खोली जाती हैं जिन्हें उनका स्वामी चला सकता है और जिन्हें कोई और नहीं बदल सकता।</translation>
    </message>
    <message>
        <source>No se encuentra el programa «%1».</source>
        <translation>प्रोग्राम “%1” नहीं मिला।</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>प्रोग्राम “%1” शुरू नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>El lanzador no indica ningún programa ni dirección que se pueda abrir.</source>
        <translation>लॉन्चर कोई ऐसा प्रोग्राम या पता नहीं बताता जिसे खोला जा सके।</translation>
    </message>
    <message>
        <source>El lanzador apunta a algo que no existe: %1</source>
        <translation>लॉन्चर ऐसी चीज़ की ओर इशारा करता है जो मौजूद नहीं है: %1</translation>
    </message>
    <message>
        <source>El lanzador apunta a otro lanzador («%1»), que no se abre desde aquí.</source>
        <translation>लॉन्चर किसी दूसरे लॉन्चर («%1») की ओर इशारा करता है, जो यहाँ से नहीं खुलता।</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>रद्दी</translation>
    </message>
    <message>
        <source>No se pudo escribir el registro para restaurarlo: %1</source>
        <translation>इसे पुनर्स्थापित करने का रिकॉर्ड नहीं लिखा जा सका: %1</translation>
    </message>
    <message>
        <source>%1 no respondió</source>
        <translation>%1 ने जवाब नहीं दिया</translation>
    </message>
    <message>
        <source>copia de seguridad no válida</source>
        <translation>अमान्य बैकअप</translation>
    </message>
    <message>
        <source>No hay papelera: no existe la carpeta %1.</source>
        <translation>कोई कचरा पेटी नहीं है: फ़ोल्डर %1 मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>No hay papelera que lo acoja; se dejó donde estaba.</source>
        <translation>इसे रखने के लिए कोई कचरा पेटी नहीं है; इसे वहीं छोड़ दिया गया जहाँ यह था।</translation>
    </message>
</context>
</TS>
