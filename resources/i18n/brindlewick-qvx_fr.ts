<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>Le fichier n’est pas une configuration exportée de Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>Le dossier de recherche n’existe pas : %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Expression régulière invalide dans le nom : %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Expression régulière invalide dans le contenu : %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Expression régulière invalide dans les métadonnées : %1</translation>
    </message>
    <message>
        <source>Patrón de nombre inválido: %1</source>
        <translation>Motif de nom invalide : %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Liste d’extensions invalide : %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>La taille minimale est supérieure à la taille maximale.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>La date de début est postérieure à la date de fin.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Arguments&#xa0;:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Afficher cette aide sur les options.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Afficher l’aide, avec les options générales de Qt.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Option inconnue : « %1 ».</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Options inconnues : %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Valeur manquante après « %1 ».</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>« %1 » ne prend pas de valeur.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>Ouvrir les paramètres.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>Masquer les clôtures et les icônes, ou les afficher à nouveau.</translation>
    </message>
    <message>
        <source>Cerrar Brindlewick Quorvane.</source>
        <translation>Fermer Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>Amener les clôtures au-dessus des fenêtres, ou les renvoyer (à associer à un raccourci du bureau).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>Exporter toute la configuration dans un fichier.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>Importer une configuration exportée.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>Organisateur d’icônes du bureau.</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>La configuration enregistrée était endommagée et a été mise de côté ; Brindlewick Quorvane repart de zéro.
%1</translation>
    </message>
    <message>
        <source>Cierre Brindlewick Quorvane para exportar o importar desde la línea de órdenes.</source>
        <translation>Fermez Brindlewick Quorvane pour exporter ou importer depuis la ligne de commande.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>Impossible d’exporter : %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Brindlewick Quorvane.</source>
        <translation>Configuration importée. Elle s’appliquera à la prochaine ouverture de Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Brindlewick Quorvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>Aucune session graphique : Brindlewick Quorvane s’ouvre sur le bureau de l’utilisateur, pas depuis une connexion distante (SSH) ni depuis un script.</translation>
    </message>
    <message>
        <source>no se pudo guardar la copia «%1» de la configuración actual (%2)</source>
        <translation>impossible d’enregistrer la copie « %1 » de la configuration actuelle (%2)</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; sigue en su sitio sin cambios y Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>La configuration enregistrée n’a pu être ni lue ni mise de côté ; elle reste à sa place sans modification et Brindlewick Quorvane repart de zéro.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer; se conserva y no se sobrescribe.
%1</source>
        <translation>La configuration enregistrée n’a pas pu être lue ; elle est conservée et n’est pas écrasée.
%1</translation>
    </message>
    <message>
        <source>No se pudo exportar: la configuración guardada no se pudo leer, y no se exporta la predeterminada en su lugar.</source>
        <translation>Impossible d&apos;exporter : la configuration enregistrée n’a pas pu être lue, et la configuration par défaut n’est pas exportée à sa place.</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ya está en marcha, pero no respondió a tiempo.</source>
        <translation>Brindlewick Quorvane est déjà en cours d’exécution, mais n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>Impossible d’importer « %1 ». %2</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>Corbeille</translation>
    </message>
</context>
<context>
    <name>qv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>Couleur du fond&#xa0;:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>Opacité du fond&#xa0;:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>Couleur du titre&#xa0;:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>Couleur du texte du titre&#xa0;:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>Intensité de la couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>Saturation de la couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>Contour&#xa0;:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>Afficher un contour fin</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>Noms des icônes&#xa0;:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>Sur plusieurs lignes</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>Sur une ligne</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>Masqués (visibles au passage de la souris)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>Teinter les icônes&#xa0;:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>Sans teinte</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>Avec une couleur</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>Automatique, selon le fond d’écran</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>Couleur de la teinte&#xa0;:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>Force de la teinte&#xa0;:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>Néon&#xa0;:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>Couleurs néon, avec une lueur</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>Comme le général</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>Celle de l’interface</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>Police du titre&#xa0;:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>Police du titre</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Taille des icônes&#xa0;:</translation>
    </message>
</context>
<context>
    <name>qv::ColorButton</name>
    <message>
        <source>Tomar un color de la pantalla</source>
        <translation>Prendre une couleur à l’écran</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>qv::Controller</name>
    <message>
        <source>Antes de importar</source>
        <translation>Avant l’importation</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>Impossible d’enregistrer la configuration : %1</translation>
    </message>
    <message>
        <source>Otro programa ya usa esa combinación de teclas. Elija otra para la vista rápida.</source>
        <translation>Un autre programme utilise déjà cette combinaison de touches. Choisissez-en une autre pour l’aperçu rapide.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>Nombre d’utilisations</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Afficher les clôtures et les icônes</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Masquer les clôtures et les icônes</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>Aperçu rapide : amener les clôtures au premier plan</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>Quitter %1</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>Nouvelle clôture</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>Supprimer le portail de dossier</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>Supprimer le portail de dossier « %1 » ?
Le dossier et ses fichiers restent tels quels ; aucun fichier n’est supprimé.</translation>
    </message>
    <message>
        <source>Borrar el Burrowlink</source>
        <translation>Supprimer le Burrowlink</translation>
    </message>
    <message>
        <source>¿Borrar el Burrowlink «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>Supprimer le Burrowlink « %1 » ?
Les fichiers qu’il affiche restent dans leurs dossiers ; aucun fichier n’est supprimé.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Supprimer la clôture</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>Supprimer la clôture « %1 » ?
Ses icônes retournent sur le bureau ; aucun fichier n’est supprimé.</translation>
    </message>
    <message>
        <source>No se pudo guardar la copia de seguridad de la disposición; no se cambió nada: %1</source>
        <translation>Impossible d’enregistrer la sauvegarde de la disposition ; rien n’a été modifié : %1</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>Avant la restauration</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>Images et multimédia</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Impossible de renommer</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>Le nom « %1 » n’est pas valide.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>Lanceur non approuvé</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>Le lanceur « %1 » n’est pas marqué comme approuvé.
Ne l’exécutez que si vous savez d’où il vient.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>Approuver et exécuter</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>Impossible</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>Impossible d’ouvrir « %1 ».</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Impossible d’ouvrir</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Supprimer définitivement « %1 » ?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>Supprimer définitivement les éléments sélectionnés (%1) ?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>Cette action ne passe pas par la corbeille et ne peut pas être annulée.</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades de «%1».</source>
        <translation>Impossible d’afficher les propriétés de « %1 ».</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades</source>
        <translation>Impossible d’afficher les propriétés</translation>
    </message>
    <message>
        <source>Se cambia en la configuración, en la página «%1».</source>
        <translation>Vous pouvez le changer dans les paramètres, à la page « %1 ».</translation>
    </message>
</context>
<context>
    <name>qv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>Faites un clic droit sur le bureau pour ouvrir le menu de %1</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>Créer une clôture ici</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>Créer un portail de dossier…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>Dossier que le portail affichera</translation>
    </message>
    <message>
        <source>Crear un Burrowlink…</source>
        <translation>Créer un Burrowlink…</translation>
    </message>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>La configuration de Brindlewick Quorvane est verrouillée</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane…</source>
        <translation>Paramètres de Brindlewick Quorvane…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Quitter Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>Ranger les icônes libres</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>Ranger le bureau selon les règles</translation>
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
        <translation>Ajouter une page</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Afficher les clôtures et les icônes</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Masquer les clôtures et les icônes</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>Bureau %1</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Fond d’écran…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>Menu du bureau %1…</translation>
    </message>
    <message>
        <source>Escritorio del sistema</source>
        <translation>Bureau du système</translation>
    </message>
    <message>
        <source>Menú propio del escritorio…</source>
        <translation>Menu propre du bureau…</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio para abrir su propio menú</source>
        <translation>Faites un clic droit sur le bureau pour ouvrir son propre menu</translation>
    </message>
</context>
<context>
    <name>qv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>Apparence de « %1 »</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>Les modifications se voient aussitôt. Ce qui est coché « Comme le général » suit la configuration générale.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>Tout comme le général</translation>
    </message>
</context>
<context>
    <name>qv::FenceBody</name>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>Il n’y a aucun fichier de ce type dans les dossiers choisis.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>Renombrar separador</source>
        <translation>Renommer le séparateur</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texte&#xa0;:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>Retirer le séparateur</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>Sortir de la clôture</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>qv::FenceWidget</name>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>La configuration de Brindlewick Quorvane est verrouillée</translation>
    </message>
    <message>
        <source>Renombrar el cerco</source>
        <translation>Renommer la clôture</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>Afficher comme</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>Utiliser le réglage général</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Toujours visible</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Visible au survol de la souris</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>Apparence de la clôture…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>Déplier</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>Replier</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>Permettre d’entrer dans les sous-dossiers</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>Revenir au dossier du portail</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Qué muestra el Burrowlink…</source>
        <translation>Ce qu’affiche le Burrowlink…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>Ajouter un séparateur</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>Déplacer vers l’écran</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>Sur toutes les pages</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>Détacher cet onglet</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>Verrouiller la clôture</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Exclure du masquage rapide</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>Invisible jusqu’au survol de la souris</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Supprimer la clôture</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>Supprimer cet onglet</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>La sélection dans « %1 » (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>Le portail de dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>Los archivos del Burrowlink «%1»</source>
        <translation>Les fichiers du Burrowlink « %1 »</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>Les fichiers et dossiers de la clôture « %1 »</translation>
    </message>
</context>
<context>
    <name>qv::FileOps</name>
    <message>
        <source>No se pudo crear el enlace «%1».</source>
        <translation>Impossible de créer le lien « %1 ».</translation>
    </message>
    <message>
        <source>«%1» es un archivo especial (tubería, socket o dispositivo) y no se puede copiar.</source>
        <translation>« %1 » est un fichier spécial (tube, socket ou périphérique) et ne peut pas être copié.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>Impossible de créer le dossier « %1 ».</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>Impossible de placer un dossier dans lui-même : %1</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original.</source>
        <translation>« %1 » a été copié, mais l’original n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>Le nom « %1 » n’est pas valide.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>Un élément nommé « %1 » existe déjà.</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>Impossible de renommer « %1 ».</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Impossible de supprimer : %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>Impossible de remplacer « %1 ».</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.
¿Qué desea hacer?</source>
        <translation>Un élément nommé « %1 » existe déjà sur le bureau.
Que voulez-vous faire ?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>Conserver les deux</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>Faire de même pour les autres conflits</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>Impossible</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>Déplacement vers le bureau…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>Copie vers le bureau…</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>Des problèmes sont survenus</translation>
    </message>
    <message>
        <source>No se pudo copiar «%1»: %2</source>
        <translation>Impossible de copier « %1 » : %2</translation>
    </message>
    <message>
        <source>No se pudo leer la carpeta «%1»: %2</source>
        <translation>Impossible de lire le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>«%1» no es una ruta absoluta.</source>
        <translation>« %1 » n’est pas un chemin absolu.</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera «%1»: %2</source>
        <translation>Impossible de mettre « %1 » à la corbeille : %2</translation>
    </message>
</context>
<context>
    <name>qv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Bienvenido a Brindlewick Quorvane</source>
        <translation>Bienvenue dans Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>Brindlewick Quorvane range les icônes du bureau dans des clôtures : des zones avec un titre que l’on peut déplacer, replier et masquer. Choisissez d’abord votre langue.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>Les icônes de %1</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>Désormais, Brindlewick Quorvane dessine toutes les icônes du bureau, dans les clôtures et en dehors. Si %1 continue d’afficher les siennes, elles apparaîtront deux fois.</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>Clôtures suggérées</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>Brindlewick Quorvane peut créer quatre clôtures, Dossiers, Documents, Images et multimédia, et Programmes, et y placer ce qui se trouve déjà sur le bureau. Les nouveaux fichiers iront automatiquement dans leur clôture.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>Créer les clôtures suggérées et ranger le bureau</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>Tout est prêt</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• Pour créer une clôture, faites un clic droit et glissez sur le bureau.
• Un double-clic sur le titre replie la clôture.
• Un double-clic sur un espace vide du bureau masque et réaffiche les clôtures et les icônes.
• Les paramètres sont dans le menu du bureau et dans l’icône de la zone de notification.</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>Lancer Brindlewick Quorvane avec la session</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio</source>
        <translation>Les icônes propres du bureau</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si el escritorio sigue mostrando los suyos, se verán dos veces.</source>
        <translation>Désormais, Brindlewick Quorvane dessine toutes les icônes du bureau, dans les clôtures et en dehors. Si le bureau continue d’afficher les siennes, elles apparaîtront deux fois.</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio (clic derecho en un espacio vacío). También se abre al iniciar Brindlewick Quorvane otra vez, por ejemplo desde el menú de aplicaciones.</source>
        <translation>• Pour créer une clôture, faites un clic droit et glissez sur le bureau.
• Un double-clic sur le titre replie la clôture.
• Un double-clic sur un espace vide du bureau masque et réaffiche les clôtures et les icônes.
• Les paramètres sont dans le menu du bureau (clic droit sur un espace vide). Ils s’ouvrent aussi quand vous relancez Brindlewick Quorvane, par exemple depuis le menu des applications.</translation>
    </message>
</context>
<context>
    <name>qv::GlobalShortcuts</name>
    <message>
        <source>El atajo no funciona en esta sesión: el escritorio no ofrece atajos de teclado globales a los programas (el portal GlobalShortcuts), y en una sesión Wayland las teclas no llegan a un programa X11 mientras se usan otras ventanas. Puede asignar la orden «brindlewick-qvx --peek» a un atajo en la configuración del escritorio.</source>
        <translation>Le raccourci ne fonctionne pas dans cette session : le bureau n’offre pas de raccourcis clavier globaux aux programmes (le portail GlobalShortcuts), et dans une session Wayland les touches n’atteignent pas un programme X11 pendant qu’on utilise d’autres fenêtres. Vous pouvez associer la commande « brindlewick-qvx --peek » à un raccourci dans les paramètres du bureau.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: esa tecla no se puede usar en un atajo global. Elija otra combinación.</source>
        <translation>Le raccourci « %1 » n’est pas attribué : cette touche ne peut pas servir dans un raccourci global. Choisissez une autre combinaison.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: otro programa ya usa esa combinación de teclas. Elija otra.</source>
        <translation>Le raccourci « %1 » n’est pas attribué : un autre programme utilise déjà cette combinaison de touches. Choisissez-en une autre.</translation>
    </message>
</context>
<context>
    <name>qv::HelpWindow</name>
    <message numerus="yes">
        <source>%n resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%n résultat. F3 passe à l’occurrence suivante de la page.</numerusform>
            <numerusform>%n résultats. F3 passe à l’occurrence suivante de la page.</numerusform>
        </translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>« %1 » est introuvable dans le manuel.</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>Début du manuel</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>Rechercher dans le manuel…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Résultats</translation>
    </message>
</context>
<context>
    <name>qv::ItemView</name>
    <message>
        <source>Papelera</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Ouvrir avec…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Exclure du masquage rapide</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Propriétés</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>qv::NativeDesktop</name>
    <message>
        <source>Configuración de pantalla</source>
        <translation>Paramètres d’affichage</translation>
    </message>
    <message>
        <source>Personalizar</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>Ouvrir un terminal</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», elija «Escritorio» en lugar de «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>Faites un clic droit sur le bureau et choisissez « Configurer le bureau et le fond d’écran… ». Dans « Disposition », choisissez « Bureau » au lieu de « Vue de dossier », puis cliquez sur « Appliquer ».</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», vuelva a elegir «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>Faites un clic droit sur le bureau et choisissez « Configurer le bureau et le fond d’écran… ». Dans « Disposition », choisissez de nouveau « Vue de dossier », puis cliquez sur « Appliquer ».</translation>
    </message>
</context>
<context>
    <name>qv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>C’est fait, je l’ai changé</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Brindlewick Quorvane está abierto</source>
        <translation>Masquer les icônes de %1 tant que Brindlewick Quorvane est ouvert</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane dessine toutes les icônes du bureau. Celles de %1 reviennent d’elles-mêmes à la fermeture de Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>%1 affiche ses propres icônes sous Brindlewick Quorvane : elles apparaîtront deux fois.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>Ce bureau ne dessine pas d’icônes propres : rien à changer.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 affiche ses propres icônes sous Brindlewick Quorvane. Mieux vaut les masquer pour qu’elles n’apparaissent pas deux fois.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>Masquer les icônes de %1</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>Les icônes de %1 sont masquées : Brindlewick Quorvane les remplace.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>Réafficher les icônes de %1</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>Impossible de savoir si %1 affiche ses propres icônes.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>Impossible d’effectuer le changement : %1</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio mientras Brindlewick Quorvane está abierto</source>
        <translation>Masquer les icônes propres du bureau tant que Brindlewick Quorvane est ouvert</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los propios del escritorio vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>Brindlewick Quorvane dessine toutes les icônes du bureau. Celles du bureau lui-même reviennent d’elles-mêmes à la fermeture de Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>Le bureau affiche ses propres icônes sous Brindlewick Quorvane : elles apparaîtront deux fois.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>Le bureau affiche ses propres icônes sous Brindlewick Quorvane. Mieux vaut les masquer pour qu’elles n’apparaissent pas deux fois.</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio</source>
        <translation>Masquer les icônes propres du bureau</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>Les icônes propres du bureau sont masquées : Brindlewick Quorvane les remplace.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos propios del escritorio</source>
        <translation>Réafficher les icônes propres du bureau</translation>
    </message>
    <message>
        <source>No se pudo consultar si el escritorio muestra sus propios íconos.</source>
        <translation>Impossible de savoir si le bureau affiche ses propres icônes.</translation>
    </message>
</context>
<context>
    <name>qv::ProgramChooser</name>
    <message>
        <source>Abrir con</source>
        <translation>Ouvrir avec</translation>
    </message>
    <message>
        <source>Elija el programa que abre «%1»:</source>
        <translation>Choisissez le programme qui ouvre « %1 » :</translation>
    </message>
    <message>
        <source>Usar siempre este programa para los archivos de tipo «%1»</source>
        <translation>Toujours utiliser ce programme pour les fichiers de type « %1 »</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Ningún programa instalado abre archivos de tipo «%1».</source>
        <translation>Aucun programme installé n’ouvre les fichiers de type « %1 ».</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1» como programa predeterminado.
%2</source>
        <translation>Impossible d’enregistrer « %1 » comme programme par défaut.
%2</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>Impossible de démarrer le programme « %1 ».</translation>
    </message>
    <message>
        <source>Ningún programa instalado dice que abre archivos de este tipo. Estos son todos los programas instalados.</source>
        <translation>Aucun programme installé n’indique ouvrir les fichiers de ce type. Voici tous les programmes installés.</translation>
    </message>
</context>
<context>
    <name>qv::SaveNotice</name>
    <message>
        <source>No se pudo guardar la configuración al salir; se pierden los cambios que no se guardaron: %1</source>
        <translation>Impossible d’enregistrer la configuration en quittant ; les modifications non enregistrées sont perdues : %1</translation>
    </message>
</context>
<context>
    <name>qv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Rechercher des fichiers</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Critères de recherche</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  photo_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Une ou plusieurs extensions séparées par des virgules, avec des jokers si besoin. Elles s’ajoutent au filtre du nom.</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Texte dans le fichier...</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Auteur, titre, appareil photo, artiste...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Cherche dans ce que le fichier dit de lui-même : auteur et titre des documents et PDF, appareil et date des photos, artiste et album de la musique. Ne distingue pas les majuscules.</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>sans limite</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>Chercher dans les sous-dossiers</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Inclure les fichiers cachés</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Inclure les dossiers</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Affiche aussi les dossiers dont le nom correspond. Ne s’applique pas à une recherche par contenu, taille, extension ou métadonnées.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Utiliser une expression régulière (nom, contenu et métadonnées)</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>entre</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Nom (jokers)&#xa0;:</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Extensions&#xa0;:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Contenu&#xa0;:</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Métadonnées&#xa0;:</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>Chercher dans&#xa0;:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Modifié&#xa0;:</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>El tamaño mínimo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>La taille minimale « %1 » n’est pas un nombre entier d’octets : saisissez-la sans unité.</translation>
    </message>
    <message>
        <source>El tamaño máximo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>La taille maximale « %1 » n’est pas un nombre entier d’octets : saisissez-la sans unité.</translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>Il n’y a rien à chercher : cette clôture est vide.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Recherche en cours...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Recherche en cours... %Ln trouvé</numerusform>
            <numerusform>Recherche en cours... %Ln trouvés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Arrêté : %Ln résultat.</numerusform>
            <numerusform>Arrêté : %Ln résultats.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln résultat trouvé.</numerusform>
            <numerusform>%Ln résultats trouvés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Ouvrir avec…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Propriétés</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>Ouvrir %Ln élément à la fois ?</numerusform>
            <numerusform>Ouvrir %Ln éléments à la fois ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>Déplacer « %1 » vers la corbeille ?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Déplacer %Ln élément vers la corbeille ?</numerusform>
            <numerusform>Déplacer %Ln éléments vers la corbeille ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::SettingsDialog</name>
    <message>
        <source>Carpetas</source>
        <translation>Dossiers</translation>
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
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>Programmes et lanceurs</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>Clôtures</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>Dispositions</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>Déploiement</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Quitter Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>Barre de titre</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Toujours visible</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Visible au survol de la souris</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>Titre des clôtures&#xa0;:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>Sans titre, une clôture se déplace en faisant glisser son fond. Chaque clôture peut avoir son propre réglage depuis son menu.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>Clôtures repliées</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>Un double clic sur le titre replie la clôture jusqu’à ne laisser que le titre.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>Au survol de la souris</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>Au clic sur le titre</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>Quand la souris s’arrête dessus</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>Déplier temporairement&#xa0;:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>Délai&#xa0;:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>Magnétisme lors du déplacement et du redimensionnement</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>Aligner sur les autres clôtures et sur les bords de l’écran</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>tailles d’icône</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>Espacement&#xa0;:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>Aligner sur une grille de</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>Pages de bureau</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>Utiliser plusieurs pages de clôtures</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>Nombre de pages&#xa0;:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>Délai au bord&#xa0;:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>Pour changer de page, faites glisser un espace vide du bureau avec le bouton gauche jusqu’au bord gauche ou droit de l’écran et attendez un instant ; vous pouvez aussi la choisir dans le menu du bureau, « Pages ». Chaque clôture choisit sa page depuis son menu ; elle peut être sur toutes.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>Pour créer une clôture, faites un clic droit et glissez sur le bureau, ou choisissez « Créer une clôture ici » dans le menu du bureau.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>Très grand</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>Énorme</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Taille des icônes&#xa0;:</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Windows. Ecosistema Brindlewick.</source>
        <translation>Organisateur d’icônes du bureau pour Windows. Écosystème Brindlewick.</translation>
    </message>
    <message>
        <source>Banderas: dibujos simplificados hechos para Brindlewick Quorvane.</source>
        <translation>Drapeaux : dessins simplifiés réalisés pour Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>Un instantané conserve les clôtures, leur contenu, leurs positions dans chaque combinaison d’écrans et les règles. Lorsque vous en restaurez un, la disposition actuelle est d’abord enregistrée, au cas où vous voudriez revenir.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>Enregistrer un instantané…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>Instantané</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>Restaurer « %1 » ? La disposition actuelle est d’abord enregistrée comme instantané.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>Supprimer l’instantané « %1 » ?</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>Est du type</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>A l’extension</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>Le nom correspond à</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>Modifié il y a moins de (jours)</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>Modifié il y a plus de (jours)</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>Pèse plus de (Kio)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>Pèse moins de (Kio)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>La cible contient</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>Tout le reste</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>Chaque nouveau fichier du bureau va dans la clôture de la première règle qu’il remplit, de haut en bas. « Tout le reste » reçoit ce qui n’en remplit aucune ; mieux vaut la laisser en dernier.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>Appliquer les règles aux nouveaux fichiers</translation>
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
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>Clôture</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(n’importe quel fichier)</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>Ranger le bureau maintenant</translation>
    </message>
    <message>
        <source>Se ordenaron %1 íconos.</source>
        <translation>%1 icônes ont été rangées.</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>Créez d’abord une clôture : les règles envoient les fichiers dans des clôtures.</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>L’apparence générale des clôtures et des icônes du bureau. Chaque clôture peut la changer depuis son menu, « Apparence de la clôture… ».</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>Couleurs, polices et icônes</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>Assombrir un peu la barre de titre</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>Onglets</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>Classiques</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>Arrondis</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>Segmentés</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>Soulignés</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Style&#xa0;:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>Afficher la couleur de chaque onglet même s’il n’est pas actif</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>Pour créer des onglets, faites glisser une clôture par son titre et déposez-la sur le titre d’une autre.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>Caméléon</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>Fondre les icônes dans le fond et les afficher nettement à l’approche de la souris</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>Visibilité au repos&#xa0;:</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane (*.%1.json *.quorvane.json)</source>
        <translation>Configuration de Brindlewick Quorvane (*.%1.json *.quorvane.json)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>Exporter la configuration</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Reemplazarlo?</source>
        <translation>« %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>Importer une configuration</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>La configuration actuelle sera remplacée (elle est d’abord enregistrée comme instantané). Continuer ?</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>Exporter et importer</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>Un seul fichier avec toute la configuration : clôtures, dispositions, règles et apparence. Il sert à installer la même sur plusieurs PC.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>Configuration centrale</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>Charger au démarrage depuis&#xa0;:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Brindlewick Quorvane lo importa al iniciar.</source>
        <translation>Si le fichier a changé depuis la dernière fois (par exemple dans un dossier partagé du réseau), Brindlewick Quorvane l’importe au démarrage.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>Modèles de déploiement</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>Verrouillé : clôtures fixes et configuration verrouillée</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>Flexible : clôtures fixes, configuration libre</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>Libre : rien de verrouillé</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>Appliquer « %1 » ?</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>Verrouillage</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>Verrouiller la configuration (impossible de créer, modifier ou supprimer des clôtures)</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>Lancer Brindlewick Quorvane avec la session</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>Ouvrir l’assistant de bienvenue</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>Icônes du bureau de %1</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>Masquage rapide</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>Un double-clic sur un espace vide du bureau masque et réaffiche les clôtures et les icônes</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>Masquer seulement les clôtures et laisser visibles les icônes libres</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>Pour qu’une clôture ou une icône reste toujours visible, choisissez « Exclure du masquage rapide » dans son menu.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>Masquage automatique</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>Masquer clôtures et icônes après&#xa0;:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>Les réafficher quand l’ordinateur est de nouveau utilisé</translation>
    </message>
    <message>
        <source>No disponible: Brindlewick Quorvane se compiló sin KIdleTime (paquete kf6-kidletime-devel).</source>
        <translation>Indisponible : Brindlewick Quorvane a été compilé sans KIdleTime (paquet kf6-kidletime-devel).</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>Aperçu rapide</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>Amène les clôtures au-dessus des fenêtres ouvertes. Pour revenir, utilisez le même raccourci, Échap ou un clic sur un espace vide.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>Raccourci&#xa0;:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>Bascule : une fois pour amener, une fois pour renvoyer</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>Tant que la touche est maintenue</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>Mode&#xa0;:</translation>
    </message>
    <message>
        <source>El atajo vale en todo Windows. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>Le raccourci vaut dans tout Windows. Si un autre programme utilise déjà cette combinaison, vous en êtes averti en la changeant.</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ Le bureau a enregistré une autre combinaison pour l’aperçu rapide : « %1 ». Elle se change dans les paramètres du bureau, sur la page de %2.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ Le bureau utilise déjà cette combinaison pour « %1 » : l’aperçu rapide n’y répondra pas. Choisissez-en une autre.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Brindlewick.</source>
        <translation>Organisateur d’icônes du bureau pour Linux. Écosystème Brindlewick.</translation>
    </message>
    <message>
        <source>Íconos propios del escritorio</source>
        <translation>Icônes propres du bureau</translation>
    </message>
    <message>
        <source>El atajo vale en todo el escritorio. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>Le raccourci vaut sur tout le bureau. Si un autre programme utilise déjà cette combinaison, vous en êtes averti en la changeant.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>Impossible d’importer « %1 ». %2</translation>
    </message>
    <message>
        <source>«%1» no es un archivo normal; elija otro nombre.</source>
        <translation>« %1 » n’est pas un fichier ordinaire ; choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %1)</source>
        <translation>Enregistrer un instantané automatique par jour (les %1 derniers sont conservés)</translation>
    </message>
</context>
<context>
    <name>qv::ShellBackend</name>
    <message>
        <source>El escritorio de esta sesión no deja poner ventanas en la capa del escritorio, debajo de las demás. Brindlewick Quorvane se muestra en una ventana normal.</source>
        <translation>Le bureau de cette session ne permet pas de placer des fenêtres dans la couche du bureau, sous les autres. Brindlewick Quorvane s’affiche dans une fenêtre ordinaire.</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>le contenu n’est pas un objet JSON</translation>
    </message>
    <message>
        <source>no se pudo crear la carpeta %1: %2</source>
        <translation>impossible de créer le dossier %1 : %2</translation>
    </message>
</context>
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>le contenu n’est pas un objet JSON</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>le fichier n’a pas pu être mis de côté (%1) ; il est conservé tel quel</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>aucun nom libre</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>le fichier %1 n’a pu être ni lu ni mis de côté ; il n’est pas écrasé</translation>
    </message>
    <message>
        <source>La configuración ocuparía %1 MiB, más de los %2 MiB que se pueden cargar.</source>
        <translation>La configuration occuperait %1 Mio, plus que les %2 Mio qui peuvent être chargés.</translation>
    </message>
</context>
<context>
    <name>qv::WormholeDialog</name>
    <message>
        <source>Qué muestra el Burrowlink</source>
        <translation>Ce qu’affiche le Burrowlink</translation>
    </message>
    <message>
        <source>Crear un Burrowlink</source>
        <translation>Créer un Burrowlink</translation>
    </message>
    <message>
        <source>Burrowlink: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Burrowlink : une sorte de trou de ver spatial !… Il montre, sans les déplacer ni les copier, les fichiers d’un type qui se trouvent dans n’importe quel dossier de votre dossier personnel.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>Ce qu’il montre</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>Fichiers de ces catégories&#xa0;:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>Fichiers de ces formats&#xa0;:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>Rechercher un format</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>Comptage des fichiers de votre dossier personnel…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>Où il cherche</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>Dans tout mon dossier personnel</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>Seulement dans ces dossiers&#xa0;:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>Ajouter…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>Inclure les dossiers et fichiers cachés</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>Inclure les autres disques montés dans mon dossier personnel</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>Dossiers jamais parcourus&#xa0;:</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>Afficher au plus&#xa0;:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>Fichiers trouvés dans votre dossier personnel : %1</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>Dossier où chercher</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>Le dossier doit se trouver dans votre dossier personnel.</translation>
    </message>
</context>
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir la entrada de inicio con la sesión.</source>
        <translation>Impossible d’écrire l’entrée de démarrage avec la session.</translation>
    </message>
</context>
<context>
    <name>qv::desktop</name>
    <message>
        <source>No hay ningún programa instalado para abrir archivos.</source>
        <translation>Aucun programme pour ouvrir les fichiers n’est installé.</translation>
    </message>
    <message>
        <source>El elemento ya no existe.</source>
        <translation>L’élément n’existe plus.</translation>
    </message>
    <message>
        <source>Ningún programa abre este tipo de archivo.</source>
        <translation>Aucun programme n’ouvre ce type de fichier.</translation>
    </message>
    <message>
        <source>El programa que debía abrirlo falló.</source>
        <translation>Le programme qui devait l’ouvrir a échoué.</translation>
    </message>
    <message>
        <source>El gestor de archivos falló: %1</source>
        <translation>Le gestionnaire de fichiers a échoué : %1</translation>
    </message>
    <message>
        <source>El enlace apunta a «%1», que no existe.</source>
        <translation>Le lien pointe vers « %1 », qui n’existe pas.</translation>
    </message>
</context>
<context>
    <name>qv::fileio</name>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1 no es un archivo normal</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>no se pudo leer %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
</context>
<context>
    <name>qv::launcher</name>
    <message>
        <source>No se abre «%1»: es un lanzador que no es de confianza. Solo se abren los lanzadores instalados en el sistema y los archivos propios que son ejecutables por su dueño y que nadie más puede modificar.</source>
        <translation>« %1 » n’est pas ouvert : c’est un lanceur qui n’est pas de confiance. Seuls sont ouverts les lanceurs installés sur le système et vos propres fichiers exécutables par leur propriétaire et que personne d’autre ne peut modifier.</translation>
    </message>
    <message>
        <source>No se encuentra el programa «%1».</source>
        <translation>Le programme « %1 » est introuvable.</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>Impossible de démarrer le programme « %1 ».</translation>
    </message>
    <message>
        <source>El lanzador no indica ningún programa ni dirección que se pueda abrir.</source>
        <translation>Le lanceur n’indique aucun programme ni aucune adresse qui puisse être ouvert.</translation>
    </message>
    <message>
        <source>El lanzador apunta a algo que no existe: %1</source>
        <translation>Le lanceur pointe vers quelque chose qui n’existe pas : %1</translation>
    </message>
    <message>
        <source>El lanzador apunta a otro lanzador («%1»), que no se abre desde aquí.</source>
        <translation>Le lanceur pointe vers un autre lanceur (« %1 »), qui ne s’ouvre pas depuis ici.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>No se pudo escribir el registro para restaurarlo: %1</source>
        <translation>Impossible d’écrire les informations nécessaires à sa restauration : %1</translation>
    </message>
    <message>
        <source>%1 no respondió</source>
        <translation>%1 n’a pas répondu</translation>
    </message>
    <message>
        <source>copia de seguridad no válida</source>
        <translation>sauvegarde non valide</translation>
    </message>
    <message>
        <source>No hay papelera: no existe la carpeta %1.</source>
        <translation>Il n’y a pas de corbeille : le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>No hay papelera que lo acoja; se dejó donde estaba.</source>
        <translation>Aucune corbeille ne peut l’accueillir ; il a été laissé à sa place.</translation>
    </message>
</context>
</TS>
