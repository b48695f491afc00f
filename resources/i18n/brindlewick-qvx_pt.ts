<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>ConfigFile</name>
    <message>
        <source>El archivo no es una configuración exportada de Brindlewick Quorvane.</source>
        <translation>O arquivo não é uma configuração exportada do Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>Não é um ficheiro normal.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>La carpeta de búsqueda no existe: %1</source>
        <translation>A pasta de pesquisa não existe: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el nombre: %1</source>
        <translation>Expressão regular inválida no nome: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en el contenido: %1</source>
        <translation>Expressão regular inválida no conteúdo: %1</translation>
    </message>
    <message>
        <source>Expresión regular inválida en los metadatos: %1</source>
        <translation>Expressão regular inválida nos metadados: %1</translation>
    </message>
    <message>
        <source>Patrón de nombre inválido: %1</source>
        <translation>Padrão de nome inválido: %1</translation>
    </message>
    <message>
        <source>Lista de extensiones inválida: %1</source>
        <translation>Lista de extensões inválida: %1</translation>
    </message>
    <message>
        <source>El tamaño mínimo es mayor que el máximo.</source>
        <translation>O tamanho mínimo é maior do que o máximo.</translation>
    </message>
    <message>
        <source>La fecha inicial es posterior a la final.</source>
        <translation>A data inicial é posterior à data final.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Uso: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[opciones]</source>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Opciones:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Argumentos:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Mostrar esta ayuda de las opciones.</source>
        <translation>Mostrar esta ajuda das opções.</translation>
    </message>
    <message>
        <source>Mostrar la ayuda, con las opciones generales de Qt.</source>
        <translation>Mostrar a ajuda, com as opções gerais do Qt.</translation>
    </message>
    <message>
        <source>Mostrar la versión.</source>
        <translation>Mostrar a versão.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Opção desconhecida: “%1”.</translation>
    </message>
    <message>
        <source>Opciones desconocidas: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Falta un valor después de «%1».</source>
        <translation>Falta um valor depois de “%1”.</translation>
    </message>
    <message>
        <source>«%1» no lleva valor.</source>
        <translation>“%1” não leva valor.</translation>
    </message>
    <message>
        <source>Abrir la configuración.</source>
        <translation>Abrir as configurações.</translation>
    </message>
    <message>
        <source>Ocultar o volver a mostrar los cercos y los íconos.</source>
        <translation>Ocultar as cercas e os ícones, ou mostrá-los de novo.</translation>
    </message>
    <message>
        <source>Cerrar Brindlewick Quorvane.</source>
        <translation>Fechar o Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>Traer los cercos por encima de las ventanas, o devolverlos (para asignarlo a un atajo del escritorio).</source>
        <translation>Trazer as cercas para cima das janelas, ou devolvê-las (para atribuir a um atalho da área de trabalho).</translation>
    </message>
    <message>
        <source>Exportar la configuración completa a un archivo.</source>
        <translation>Exportar a configuração completa para um arquivo.</translation>
    </message>
    <message>
        <source>archivo</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Importar una configuración exportada.</source>
        <translation>Importar uma configuração exportada.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio.</source>
        <translation>Organizador de ícones da área de trabalho.</translation>
    </message>
    <message>
        <source>La configuración guardada estaba dañada y se apartó; Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>A configuração salva estava danificada e foi separada; o Brindlewick Quorvane começa do zero.
%1</translation>
    </message>
    <message>
        <source>Cierre Brindlewick Quorvane para exportar o importar desde la línea de órdenes.</source>
        <translation>Feche o Brindlewick Quorvane para exportar ou importar pela linha de comando.</translation>
    </message>
    <message>
        <source>No se pudo exportar: %1</source>
        <translation>Não foi possível exportar: %1</translation>
    </message>
    <message>
        <source>Configuración importada. Se aplica la próxima vez que se abra Brindlewick Quorvane.</source>
        <translation>Configuração importada. Ela é aplicada na próxima vez que o Brindlewick Quorvane for aberto.</translation>
    </message>
    <message>
        <source>No hay una sesión gráfica: Brindlewick Quorvane se abre en el escritorio del usuario, no desde una conexión remota (SSH) ni desde un script.</source>
        <translation>Não há uma sessão gráfica: o Brindlewick Quorvane abre na área de trabalho do usuário, não a partir de uma conexão remota (SSH) nem de um script.</translation>
    </message>
    <message>
        <source>no se pudo guardar la copia «%1» de la configuración actual (%2)</source>
        <translation>não foi possível salvar a cópia «%1» da configuração atual (%2)</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer ni apartar; sigue en su sitio sin cambios y Brindlewick Quorvane empieza de cero.
%1</source>
        <translation>A configuração salva não pôde ser lida nem posta de lado; fica no seu lugar sem alterações e o Brindlewick Quorvane começa do zero.
%1</translation>
    </message>
    <message>
        <source>La configuración guardada no se pudo leer; se conserva y no se sobrescribe.
%1</source>
        <translation>Não foi possível ler a configuração guardada; é conservada e não é substituída.
%1</translation>
    </message>
    <message>
        <source>No se pudo exportar: la configuración guardada no se pudo leer, y no se exporta la predeterminada en su lugar.</source>
        <translation>Não foi possível exportar: não foi possível ler a configuração guardada, e a predefinida não é exportada no seu lugar.</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ya está en marcha, pero no respondió a tiempo.</source>
        <translation>O Brindlewick Quorvane já está em execução, mas não respondeu a tempo.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>Não foi possível importar “%1”. %2</translation>
    </message>
</context>
<context>
    <name>qv</name>
    <message>
        <source>Recycle Bin</source>
        <translation>Lixeira</translation>
    </message>
</context>
<context>
    <name>qv::AppearanceEditor</name>
    <message>
        <source>Color del fondo:</source>
        <translation>Cor do fundo:</translation>
    </message>
    <message>
        <source>Opacidad del fondo:</source>
        <translation>Opacidade do fundo:</translation>
    </message>
    <message>
        <source>Color del título:</source>
        <translation>Cor do título:</translation>
    </message>
    <message>
        <source>Color del texto del título:</source>
        <translation>Cor do texto do título:</translation>
    </message>
    <message>
        <source>Intensidad del color:</source>
        <translation>Intensidade da cor:</translation>
    </message>
    <message>
        <source>Saturación del color:</source>
        <translation>Saturação da cor:</translation>
    </message>
    <message>
        <source>Contorno:</source>
        <translation>Contorno:</translation>
    </message>
    <message>
        <source>Mostrar un contorno fino</source>
        <translation>Mostrar um contorno fino</translation>
    </message>
    <message>
        <source>Nombres de los íconos:</source>
        <translation>Nomes dos ícones:</translation>
    </message>
    <message>
        <source>En varias líneas</source>
        <translation>Em várias linhas</translation>
    </message>
    <message>
        <source>En una línea</source>
        <translation>Em uma linha</translation>
    </message>
    <message>
        <source>Ocultas (se ven al pasar el mouse)</source>
        <translation>Ocultos (aparecem ao passar o mouse)</translation>
    </message>
    <message>
        <source>Teñir los íconos:</source>
        <translation>Tingir os ícones:</translation>
    </message>
    <message>
        <source>Sin teñir</source>
        <translation>Sem tingir</translation>
    </message>
    <message>
        <source>Con un color</source>
        <translation>Com uma cor</translation>
    </message>
    <message>
        <source>Automático, según el fondo de pantalla</source>
        <translation>Automático, conforme o papel de parede</translation>
    </message>
    <message>
        <source>Color del teñido:</source>
        <translation>Cor do tingimento:</translation>
    </message>
    <message>
        <source>Fuerza del teñido:</source>
        <translation>Força do tingimento:</translation>
    </message>
    <message>
        <source>Neón:</source>
        <translation>Néon:</translation>
    </message>
    <message>
        <source>Colores neón, con brillo</source>
        <translation>Cores néon, com brilho</translation>
    </message>
    <message>
        <source>Igual que el general</source>
        <translation>Igual ao geral</translation>
    </message>
    <message>
        <source>La de la interfaz</source>
        <translation>A da interface</translation>
    </message>
    <message>
        <source>Tipografía del título:</source>
        <translation>Fonte do título:</translation>
    </message>
    <message>
        <source>Tipografía del título</source>
        <translation>Fonte do título</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Tamanho dos ícones:</translation>
    </message>
</context>
<context>
    <name>qv::ColorButton</name>
    <message>
        <source>Tomar un color de la pantalla</source>
        <translation>Pegar uma cor da tela</translation>
    </message>
    <message>
        <source>Elegir un color</source>
        <translation>Escolher uma cor</translation>
    </message>
</context>
<context>
    <name>qv::Controller</name>
    <message>
        <source>Antes de importar</source>
        <translation>Antes de importar</translation>
    </message>
    <message>
        <source>No se pudo guardar la configuración: %1</source>
        <translation>Não foi possível salvar a configuração: %1</translation>
    </message>
    <message>
        <source>Otro programa ya usa esa combinación de teclas. Elija otra para la vista rápida.</source>
        <translation>Outro programa já usa essa combinação de teclas. Escolha outra para a vista rápida.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Fecha de modificación</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Veces usado</source>
        <translation>Vezes usado</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Mostrar cercas e ícones</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Ocultar cercas e ícones</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Vista rápida: traer los cercos al frente</source>
        <translation>Vista rápida: trazer as cercas para a frente</translation>
    </message>
    <message>
        <source>Configuración…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Salir de %1</source>
        <translation>Sair do %1</translation>
    </message>
    <message>
        <source>Cerco nuevo</source>
        <translation>Nova cerca</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>sem título</translation>
    </message>
    <message>
        <source>Borrar el portal de carpeta</source>
        <translation>Excluir o portal de pasta</translation>
    </message>
    <message>
        <source>¿Borrar el portal de carpeta «%1»?
La carpeta y sus archivos quedan como están; no se borra ningún archivo.</source>
        <translation>Excluir o portal de pasta “%1”?
A pasta e seus arquivos ficam como estão; nenhum arquivo é excluído.</translation>
    </message>
    <message>
        <source>Borrar el Burrowlink</source>
        <translation>Excluir o Burrowlink</translation>
    </message>
    <message>
        <source>¿Borrar el Burrowlink «%1»?
Los archivos que muestra quedan en sus carpetas; no se borra ningún archivo.</source>
        <translation>Excluir o Burrowlink “%1”?
Os arquivos que ele mostra ficam em suas pastas; nenhum arquivo é excluído.</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Excluir a cerca</translation>
    </message>
    <message>
        <source>¿Borrar el cerco «%1»?
Sus íconos vuelven al escritorio; no se borra ningún archivo.</source>
        <translation>Excluir a cerca “%1”?
Seus ícones voltam para a área de trabalho; nenhum arquivo é excluído.</translation>
    </message>
    <message>
        <source>No se pudo guardar la copia de seguridad de la disposición; no se cambió nada: %1</source>
        <translation>Não foi possível salvar a cópia de segurança da disposição; nada foi alterado: %1</translation>
    </message>
    <message>
        <source>Antes de restaurar</source>
        <translation>Antes de restaurar</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Imágenes y multimedia</source>
        <translation>Imagens e multimídia</translation>
    </message>
    <message>
        <source>Programas</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Carpeta nueva</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>No se pudo renombrar</source>
        <translation>Não foi possível renomear</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>O nome “%1” não é válido.</translation>
    </message>
    <message>
        <source>Lanzador no confiable</source>
        <translation>Lançador não confiável</translation>
    </message>
    <message>
        <source>El lanzador «%1» no está marcado como de confianza.
Ejecútelo solo si sabe de dónde viene.</source>
        <translation>O lançador “%1” não está marcado como confiável.
Execute-o somente se souber de onde ele vem.</translation>
    </message>
    <message>
        <source>Confiar y ejecutar</source>
        <translation>Confiar e executar</translation>
    </message>
    <message>
        <source>No se pudo</source>
        <translation>Não foi possível</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1».</source>
        <translation>Não foi possível abrir “%1”.</translation>
    </message>
    <message>
        <source>No se pudo abrir</source>
        <translation>Não foi possível abrir</translation>
    </message>
    <message>
        <source>Papelera</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Excluir permanentemente</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente «%1»?</source>
        <translation>Excluir “%1” permanentemente?</translation>
    </message>
    <message>
        <source>¿Eliminar definitivamente los elementos seleccionados (%1)?</source>
        <translation>Excluir permanentemente os itens selecionados (%1)?</translation>
    </message>
    <message>
        <source>Esta acción no pasa por la papelera y no se puede deshacer.</source>
        <translation>Esta ação não passa pela lixeira e não pode ser desfeita.</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades de «%1».</source>
        <translation>Não foi possível mostrar as propriedades de “%1”.</translation>
    </message>
    <message>
        <source>No se pudieron mostrar las propiedades</source>
        <translation>Não foi possível mostrar as propriedades</translation>
    </message>
    <message>
        <source>Se cambia en la configuración, en la página «%1».</source>
        <translation>Pode alterá-lo nas configurações, na página «%1».</translation>
    </message>
</context>
<context>
    <name>qv::DesktopSurface</name>
    <message>
        <source>Haga clic derecho en el escritorio para abrir el menú de %1</source>
        <translation>Clique com o botão direito na área de trabalho para abrir o menu de %1</translation>
    </message>
    <message>
        <source>Crear cerco aquí</source>
        <translation>Criar cerca aqui</translation>
    </message>
    <message>
        <source>Crear un portal de carpeta…</source>
        <translation>Criar um portal de pasta…</translation>
    </message>
    <message>
        <source>Carpeta que mostrará el portal</source>
        <translation>Pasta que o portal mostrará</translation>
    </message>
    <message>
        <source>Crear un Burrowlink…</source>
        <translation>Criar um Burrowlink…</translation>
    </message>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>A configuração do Brindlewick Quorvane está bloqueada</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane…</source>
        <translation>Configurações do Brindlewick Quorvane…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Sair do Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Ordenar los íconos sueltos</source>
        <translation>Organizar os ícones soltos</translation>
    </message>
    <message>
        <source>Ordenar el escritorio con las reglas</source>
        <translation>Organizar a área de trabalho pelas regras</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Agregar una página</source>
        <translation>Adicionar uma página</translation>
    </message>
    <message>
        <source>Mostrar cercos e íconos</source>
        <translation>Mostrar cercas e ícones</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos</source>
        <translation>Ocultar cercas e ícones</translation>
    </message>
    <message>
        <source>Escritorio de %1</source>
        <translation>Área de trabalho do %1</translation>
    </message>
    <message>
        <source>Fondo de pantalla…</source>
        <translation>Papel de parede…</translation>
    </message>
    <message>
        <source>Menú del escritorio de %1…</source>
        <translation>Menu da área de trabalho do %1…</translation>
    </message>
    <message>
        <source>Escritorio del sistema</source>
        <translation>Área de trabalho do sistema</translation>
    </message>
    <message>
        <source>Menú propio del escritorio…</source>
        <translation>Menu próprio da área de trabalho…</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio para abrir su propio menú</source>
        <translation>Clique com o botão direito na área de trabalho para abrir o menu próprio dela</translation>
    </message>
</context>
<context>
    <name>qv::FenceAppearanceDialog</name>
    <message>
        <source>Apariencia de «%1»</source>
        <translation>Aparência de “%1”</translation>
    </message>
    <message>
        <source>Los cambios se ven en el acto. Lo marcado como «Igual que el general» sigue a la configuración general.</source>
        <translation>As alterações aparecem na hora. O que estiver marcado como “Igual ao geral” segue a configuração geral.</translation>
    </message>
    <message>
        <source>Todo igual que el general</source>
        <translation>Tudo igual ao geral</translation>
    </message>
</context>
<context>
    <name>qv::FenceBody</name>
    <message>
        <source>No hay archivos de este tipo en las carpetas elegidas.</source>
        <translation>Não há arquivos deste tipo nas pastas escolhidas.</translation>
    </message>
    <message>
        <source>Buscando…</source>
        <translation>Procurando…</translation>
    </message>
    <message>
        <source>Renombrar separador</source>
        <translation>Renomear separador</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Quitar separador</source>
        <translation>Remover separador</translation>
    </message>
    <message>
        <source>Sacar del cerco</source>
        <translation>Tirar da cerca</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Colar</translation>
    </message>
</context>
<context>
    <name>qv::FenceWidget</name>
    <message>
        <source>La configuración de Brindlewick Quorvane está bloqueada</source>
        <translation>A configuração do Brindlewick Quorvane está bloqueada</translation>
    </message>
    <message>
        <source>Renombrar el cerco</source>
        <translation>Renomear a cerca</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Ver como</source>
        <translation>Ver como</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Usar el ajuste general</source>
        <translation>Usar a configuração geral</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Visível ao passar o mouse</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>Apariencia del cerco…</source>
        <translation>Aparência da cerca…</translation>
    </message>
    <message>
        <source>Desplegar</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Plegar</source>
        <translation>Recolher</translation>
    </message>
    <message>
        <source>Permitir entrar a las subcarpetas</source>
        <translation>Permitir entrar nas subpastas</translation>
    </message>
    <message>
        <source>Volver a la carpeta del portal</source>
        <translation>Voltar à pasta do portal</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Abrir a pasta</translation>
    </message>
    <message>
        <source>Qué muestra el Burrowlink…</source>
        <translation>O que o Burrowlink mostra…</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Agregar un separador</source>
        <translation>Adicionar um separador</translation>
    </message>
    <message>
        <source>Buscar…</source>
        <translation>Pesquisar…</translation>
    </message>
    <message>
        <source>Mover a la pantalla</source>
        <translation>Mover para a tela</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>En todas las páginas</source>
        <translation>Em todas as páginas</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Separar esta pestaña</source>
        <translation>Separar esta aba</translation>
    </message>
    <message>
        <source>Bloquear el cerco</source>
        <translation>Bloquear a cerca</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Excluir da ocultação rápida</translation>
    </message>
    <message>
        <source>Invisible hasta pasar el mouse</source>
        <translation>Invisível até passar o mouse</translation>
    </message>
    <message>
        <source>Borrar el cerco</source>
        <translation>Excluir a cerca</translation>
    </message>
    <message>
        <source>Borrar esta pestaña</source>
        <translation>Excluir esta aba</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>sin título</source>
        <translation>sem título</translation>
    </message>
    <message>
        <source>Lo seleccionado en «%1» (%2)</source>
        <translation>A seleção em “%1” (%2)</translation>
    </message>
    <message>
        <source>El portal de carpeta «%1»: %2</source>
        <translation>O portal de pasta “%1”: %2</translation>
    </message>
    <message>
        <source>Los archivos del Burrowlink «%1»</source>
        <translation>Os arquivos do Burrowlink “%1”</translation>
    </message>
    <message>
        <source>Los archivos y carpetas del cerco «%1»</source>
        <translation>Os arquivos e pastas da cerca “%1”</translation>
    </message>
</context>
<context>
    <name>qv::FileOps</name>
    <message>
        <source>No se pudo crear el enlace «%1».</source>
        <translation>Não foi possível criar o link “%1”.</translation>
    </message>
    <message>
        <source>«%1» es un archivo especial (tubería, socket o dispositivo) y no se puede copiar.</source>
        <translation>“%1” é um arquivo especial (pipe, socket ou dispositivo) e não pode ser copiado.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1».</source>
        <translation>Não foi possível criar a pasta “%1”.</translation>
    </message>
    <message>
        <source>No se puede llevar una carpeta dentro de sí misma: %1</source>
        <translation>Não é possível colocar uma pasta dentro dela mesma: %1</translation>
    </message>
    <message>
        <source>Se copió «%1», pero no se pudo borrar el original.</source>
        <translation>“%1” foi copiado, mas não foi possível excluir o original.</translation>
    </message>
    <message>
        <source>El nombre «%1» no es válido.</source>
        <translation>O nome “%1” não é válido.</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1».</source>
        <translation>Já existe um item chamado “%1”.</translation>
    </message>
    <message>
        <source>No se pudo renombrar «%1».</source>
        <translation>Não foi possível renomear “%1”.</translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Não foi possível excluir: %1</translation>
    </message>
    <message>
        <source>No se pudo reemplazar «%1».</source>
        <translation>Não foi possível substituir “%1”.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>El archivo ya existe</source>
        <translation>O arquivo já existe</translation>
    </message>
    <message>
        <source>Ya existe un elemento llamado «%1» en el escritorio.
¿Qué desea hacer?</source>
        <translation>Já existe um item chamado “%1” na área de trabalho.
O que deseja fazer?</translation>
    </message>
    <message>
        <source>Conservar ambos</source>
        <translation>Manter ambos</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Hacer lo mismo con los demás conflictos</source>
        <translation>Fazer o mesmo com os demais conflitos</translation>
    </message>
    <message>
        <source>No se puede</source>
        <translation>Não é possível</translation>
    </message>
    <message>
        <source>Moviendo al escritorio…</source>
        <translation>Movendo para a área de trabalho…</translation>
    </message>
    <message>
        <source>Copiando al escritorio…</source>
        <translation>Copiando para a área de trabalho…</translation>
    </message>
    <message>
        <source>Hubo problemas</source>
        <translation>Ocorreram problemas</translation>
    </message>
    <message>
        <source>No se pudo copiar «%1»: %2</source>
        <translation>Não foi possível copiar «%1»: %2</translation>
    </message>
    <message>
        <source>No se pudo leer la carpeta «%1»: %2</source>
        <translation>Não foi possível ler a pasta «%1»: %2</translation>
    </message>
    <message>
        <source>«%1» no es una ruta absoluta.</source>
        <translation>«%1» não é um caminho absoluto.</translation>
    </message>
    <message>
        <source>No se pudo enviar a la papelera «%1»: %2</source>
        <translation>Não foi possível enviar «%1» para a lixeira: %2</translation>
    </message>
</context>
<context>
    <name>qv::FirstRunWizard</name>
    <message>
        <source>Bienvenida</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Bienvenido a Brindlewick Quorvane</source>
        <translation>Bem-vindo ao Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane ordena los íconos del escritorio en cercos: zonas con título que se pueden mover, plegar y ocultar. Primero, elija su idioma.</source>
        <translation>O Brindlewick Quorvane organiza os ícones da área de trabalho em cercas: zonas com título que podem ser movidas, recolhidas e ocultadas. Primeiro, escolha o seu idioma.</translation>
    </message>
    <message>
        <source>Los íconos de %1</source>
        <translation>Os ícones de %1</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si %1 sigue mostrando los suyos, se verán dos veces.</source>
        <translation>A partir de agora, o Brindlewick Quorvane desenha todos os ícones da área de trabalho, dentro e fora das cercas. Se %1 continuar a mostrar os seus, eles aparecerão duas vezes.</translation>
    </message>
    <message>
        <source>Cercos sugeridos</source>
        <translation>Cercas sugeridas</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane puede crear cuatro cercos, Carpetas, Documentos, Imágenes y multimedia, y Programas, y ubicar en ellos lo que ya hay en el escritorio. Los archivos nuevos irán a su cerco automáticamente.</source>
        <translation>O Brindlewick Quorvane pode criar quatro cercas, Pastas, Documentos, Imagens e multimídia, e Programas, e colocar nelas o que já está na área de trabalho. Os arquivos novos irão automaticamente para a sua cerca.</translation>
    </message>
    <message>
        <source>Crear los cercos sugeridos y ordenar el escritorio</source>
        <translation>Criar as cercas sugeridas e organizar a área de trabalho</translation>
    </message>
    <message>
        <source>Todo listo</source>
        <translation>Tudo pronto</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio y en el ícono de la bandeja del sistema.</source>
        <translation>• Para criar uma cerca, clique com o botão direito e arraste na área de trabalho.
• Um duplo clique no título recolhe a cerca.
• Um duplo clique num espaço vazio da área de trabalho oculta e volta a mostrar as cercas e os ícones.
• As definições estão no menu da área de trabalho e no ícone da área de notificação.</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>Iniciar o Brindlewick Quorvane com a sessão</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio</source>
        <translation>Os ícones próprios da área de trabalho</translation>
    </message>
    <message>
        <source>Desde ahora, Brindlewick Quorvane dibuja todos los íconos del escritorio, dentro y fuera de los cercos. Si el escritorio sigue mostrando los suyos, se verán dos veces.</source>
        <translation>A partir de agora, o Brindlewick Quorvane desenha todos os ícones da área de trabalho, dentro e fora das cercas. Se a área de trabalho continuar a mostrar os seus, eles aparecerão duas vezes.</translation>
    </message>
    <message>
        <source>• Para crear un cerco, haga clic derecho y arrastre sobre el escritorio.
• Doble clic en el título pliega el cerco.
• Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos.
• La configuración está en el menú del escritorio (clic derecho en un espacio vacío). También se abre al iniciar Brindlewick Quorvane otra vez, por ejemplo desde el menú de aplicaciones.</source>
        <translation>• Para criar uma cerca, clique com o botão direito e arraste na área de trabalho.
• Um duplo clique no título recolhe a cerca.
• Um duplo clique num espaço vazio da área de trabalho oculta e volta a mostrar as cercas e os ícones.
• As definições estão no menu da área de trabalho (clique com o botão direito num espaço vazio). Também se abrem ao iniciar o Brindlewick Quorvane de novo, por exemplo pelo menu de aplicações.</translation>
    </message>
</context>
<context>
    <name>qv::GlobalShortcuts</name>
    <message>
        <source>El atajo no funciona en esta sesión: el escritorio no ofrece atajos de teclado globales a los programas (el portal GlobalShortcuts), y en una sesión Wayland las teclas no llegan a un programa X11 mientras se usan otras ventanas. Puede asignar la orden «brindlewick-qvx --peek» a un atajo en la configuración del escritorio.</source>
        <translation>O atalho não funciona nesta sessão: o ambiente de trabalho não oferece atalhos de teclado globais aos programas (o portal GlobalShortcuts) e, numa sessão Wayland, as teclas não chegam a um programa X11 enquanto se usam outras janelas. Pode atribuir o comando «brindlewick-qvx --peek» a um atalho nas definições do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: esa tecla no se puede usar en un atajo global. Elija otra combinación.</source>
        <translation>O atalho «%1» não ficou atribuído: essa tecla não pode ser usada num atalho global. Escolha outra combinação.</translation>
    </message>
    <message>
        <source>El atajo «%1» no quedó asignado: otro programa ya usa esa combinación de teclas. Elija otra.</source>
        <translation>O atalho «%1» não ficou atribuído: outro programa já usa essa combinação de teclas. Escolha outra.</translation>
    </message>
</context>
<context>
    <name>qv::HelpWindow</name>
    <message numerus="yes">
        <source>%n resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%n resultado. Com F3 passa-se à próxima ocorrência da página.</numerusform>
            <numerusform>%n resultados. Com F3 passa-se à próxima ocorrência da página.</numerusform>
        </translation>
    </message>
    <message>
        <source>No se encontró «%1» en el manual.</source>
        <translation>«%1» não foi encontrado no manual.</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Principio del manual</source>
        <translation>Início do manual</translation>
    </message>
    <message>
        <source>Buscar en el manual…</source>
        <translation>Pesquisar no manual…</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Sumário</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Resultados</translation>
    </message>
</context>
<context>
    <name>qv::ItemView</name>
    <message>
        <source>Papelera</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Abrir com…</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Excluir permanentemente</translation>
    </message>
    <message>
        <source>Excluir del ocultado rápido</source>
        <translation>Excluir da ocultação rápida</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Propriedades</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>qv::NativeDesktop</name>
    <message>
        <source>Configuración de pantalla</source>
        <translation>Configurações de tela</translation>
    </message>
    <message>
        <source>Personalizar</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Abrir terminal</source>
        <translation>Abrir terminal</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», elija «Escritorio» en lugar de «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>Clique com o botão direito na área de trabalho e escolha «Configurar a área de trabalho e o papel de parede…». Em «Disposição», escolha «Área de trabalho» em vez de «Visão de pastas» e clique em «Aplicar».</translation>
    </message>
    <message>
        <source>Haga clic derecho en el escritorio y elija «Configurar el escritorio y el fondo de pantalla…». En «Disposición», vuelva a elegir «Vista de carpetas» y pulse «Aplicar».</source>
        <translation>Clique com o botão direito na área de trabalho e escolha «Configurar a área de trabalho e o papel de parede…». Em «Disposição», volte a escolher «Visão de pastas» e clique em «Aplicar».</translation>
    </message>
</context>
<context>
    <name>qv::NativeIconsPanel</name>
    <message>
        <source>Listo, ya lo cambié</source>
        <translation>Pronto, já alterei</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1 mientras Brindlewick Quorvane está abierto</source>
        <translation>Ocultar os ícones de %1 enquanto o Brindlewick Quorvane estiver aberto</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los de %1 vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>O Brindlewick Quorvane desenha todos os ícones da área de trabalho. Os de %1 voltam sozinhos quando o Brindlewick Quorvane fecha.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>%1 mostra os seus próprios ícones por baixo do Brindlewick Quorvane: aparecerão duas vezes.</translation>
    </message>
    <message>
        <source>Este escritorio no dibuja íconos propios: no hace falta cambiar nada.</source>
        <translation>Esta área de trabalho não desenha ícones próprios: não é preciso alterar nada.</translation>
    </message>
    <message>
        <source>%1 muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>%1 mostra os seus próprios ícones por baixo do Brindlewick Quorvane. Convém ocultá-los para que não apareçam duas vezes.</translation>
    </message>
    <message>
        <source>Ocultar los íconos de %1</source>
        <translation>Ocultar os ícones de %1</translation>
    </message>
    <message>
        <source>Los íconos de %1 están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>Os ícones de %1 estão ocultos: o Brindlewick Quorvane substitui-os.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos de %1</source>
        <translation>Voltar a mostrar os ícones de %1</translation>
    </message>
    <message>
        <source>No se pudo consultar si %1 muestra sus propios íconos.</source>
        <translation>Não foi possível saber se %1 mostra os seus próprios ícones.</translation>
    </message>
    <message>
        <source>No se pudo hacer el cambio: %1</source>
        <translation>Não foi possível fazer a alteração: %1</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio mientras Brindlewick Quorvane está abierto</source>
        <translation>Ocultar os ícones próprios da área de trabalho enquanto o Brindlewick Quorvane estiver aberto</translation>
    </message>
    <message>
        <source>Brindlewick Quorvane dibuja todos los íconos del escritorio. Los propios del escritorio vuelven solos al cerrar Brindlewick Quorvane.</source>
        <translation>O Brindlewick Quorvane desenha todos os ícones da área de trabalho. Os próprios da área de trabalho voltam sozinhos quando o Brindlewick Quorvane fecha.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane: se verán dos veces.</source>
        <translation>A área de trabalho mostra os seus próprios ícones por baixo do Brindlewick Quorvane: aparecerão duas vezes.</translation>
    </message>
    <message>
        <source>El escritorio muestra sus propios íconos debajo de Brindlewick Quorvane. Conviene ocultarlos para que no aparezcan dos veces.</source>
        <translation>A área de trabalho mostra os seus próprios ícones por baixo do Brindlewick Quorvane. Convém ocultá-los para que não apareçam duas vezes.</translation>
    </message>
    <message>
        <source>Ocultar los íconos propios del escritorio</source>
        <translation>Ocultar os ícones próprios da área de trabalho</translation>
    </message>
    <message>
        <source>Los íconos propios del escritorio están ocultos: Brindlewick Quorvane los reemplaza.</source>
        <translation>Os ícones próprios da área de trabalho estão ocultos: o Brindlewick Quorvane substitui-os.</translation>
    </message>
    <message>
        <source>Volver a mostrar los íconos propios del escritorio</source>
        <translation>Voltar a mostrar os ícones próprios da área de trabalho</translation>
    </message>
    <message>
        <source>No se pudo consultar si el escritorio muestra sus propios íconos.</source>
        <translation>Não foi possível saber se a área de trabalho mostra os seus próprios ícones.</translation>
    </message>
</context>
<context>
    <name>qv::ProgramChooser</name>
    <message>
        <source>Abrir con</source>
        <translation>Abrir com</translation>
    </message>
    <message>
        <source>Elija el programa que abre «%1»:</source>
        <translation>Escolha o programa que abre “%1”:</translation>
    </message>
    <message>
        <source>Usar siempre este programa para los archivos de tipo «%1»</source>
        <translation>Usar sempre este programa para ficheiros do tipo “%1”</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Ningún programa instalado abre archivos de tipo «%1».</source>
        <translation>Nenhum programa instalado abre ficheiros do tipo “%1”.</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1» como programa predeterminado.
%2</source>
        <translation>Não foi possível guardar “%1” como programa predefinido.
%2</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>Não foi possível iniciar o programa “%1”.</translation>
    </message>
    <message>
        <source>Ningún programa instalado dice que abre archivos de este tipo. Estos son todos los programas instalados.</source>
        <translation>Nenhum programa instalado diz abrir arquivos deste tipo. Estes são todos os programas instalados.</translation>
    </message>
</context>
<context>
    <name>qv::SaveNotice</name>
    <message>
        <source>No se pudo guardar la configuración al salir; se pierden los cambios que no se guardaron: %1</source>
        <translation>Não foi possível salvar a configuração ao sair; as alterações não salvas serão perdidas: %1</translation>
    </message>
</context>
<context>
    <name>qv::SearchDialog</name>
    <message>
        <source>Buscar archivos</source>
        <translation>Pesquisar arquivos</translation>
    </message>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Critérios de pesquisa</translation>
    </message>
    <message>
        <source>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</source>
        <translation>*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}</translation>
    </message>
    <message>
        <source>Una o varias extensiones separadas por comas, con comodines si hace falta. Se suman al filtro del nombre.</source>
        <translation>Uma ou mais extensões separadas por vírgulas, com curingas se necessário. Somam-se ao filtro do nome.</translation>
    </message>
    <message>
        <source>Texto dentro del archivo...</source>
        <translation>Texto dentro do arquivo...</translation>
    </message>
    <message>
        <source>Autor, título, cámara, artista...</source>
        <translation>Autor, título, câmera, artista...</translation>
    </message>
    <message>
        <source>Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas.</source>
        <translation>Pesquisa no que o arquivo diz de si mesmo: autor e título de documentos e PDF, câmera e data das fotos, artista e álbum das músicas. Não diferencia maiúsculas.</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>sem limite</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Buscar en subcarpetas</source>
        <translation>Pesquisar em subpastas</translation>
    </message>
    <message>
        <source>Incluir archivos ocultos</source>
        <translation>Incluir arquivos ocultos</translation>
    </message>
    <message>
        <source>Incluir carpetas</source>
        <translation>Incluir pastas</translation>
    </message>
    <message>
        <source>También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por contenido, tamaño, extensión o metadatos.</source>
        <translation>Também mostra as pastas cujo nome corresponda. Não se aplica ao pesquisar por conteúdo, tamanho, extensão ou metadados.</translation>
    </message>
    <message>
        <source>Usar expresión regular (nombre, contenido y metadatos)</source>
        <translation>Usar expressão regular (nome, conteúdo e metadados)</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>entre</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Nombre (comodines):</source>
        <translation>Nome (curingas):</translation>
    </message>
    <message>
        <source>Extensiones:</source>
        <translation>Extensões:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Conteúdo:</translation>
    </message>
    <message>
        <source>Metadatos:</source>
        <translation>Metadados:</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>Pesquisar em:</translation>
    </message>
    <message>
        <source>Tamaño:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Modificado:</source>
        <translation>Modificado:</translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>El tamaño mínimo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>O tamanho mínimo “%1” não é um número inteiro de bytes: escreva-o sem unidade.</translation>
    </message>
    <message>
        <source>El tamaño máximo «%1» no es un número entero de bytes: escríbalo sin unidad.</source>
        <translation>O tamanho máximo “%1” não é um número inteiro de bytes: escreva-o sem unidade.</translation>
    </message>
    <message>
        <source>No hay nada en qué buscar: este cerco está vacío.</source>
        <translation>Não há nada em que pesquisar: esta cerca está vazia.</translation>
    </message>
    <message>
        <source>Buscando...</source>
        <translation>Pesquisando...</translation>
    </message>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Pesquisando... %Ln encontrado</numerusform>
            <numerusform>Pesquisando... %Ln encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Parado: %Ln resultado.</numerusform>
            <numerusform>Parado: %Ln resultados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln resultado encontrado.</numerusform>
            <numerusform>%Ln resultados encontrados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Abrir con…</source>
        <translation>Abrir com…</translation>
    </message>
    <message>
        <source>Mostrar en la carpeta</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Cortar</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copiar ruta</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>Copiar nombre</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Mover a la papelera</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>Eliminar definitivamente</source>
        <translation>Excluir permanentemente</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Propriedades</translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>Abrir %Ln item de uma vez?</numerusform>
            <numerusform>Abrir %Ln itens de uma vez?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>¿Mover a la papelera «%1»?</source>
        <translation>Mover “%1” para a lixeira?</translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>Mover %Ln item para a lixeira?</numerusform>
            <numerusform>Mover %Ln itens para a lixeira?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::SettingsDialog</name>
    <message>
        <source>Carpetas</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Imágenes</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Comprimidos</source>
        <translation>Compactados</translation>
    </message>
    <message>
        <source>Programas y lanzadores</source>
        <translation>Programas e atalhos</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Cercos</source>
        <translation>Cercas</translation>
    </message>
    <message>
        <source>Apariencia</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Ocultado</source>
        <translation>Ocultação</translation>
    </message>
    <message>
        <source>Reglas</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Distribuciones</source>
        <translation>Disposições</translation>
    </message>
    <message>
        <source>Despliegue</source>
        <translation>Implantação</translation>
    </message>
    <message>
        <source>Íconos</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Salir de Brindlewick Quorvane</source>
        <translation>Sair do Brindlewick Quorvane</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Barra de título</source>
        <translation>Barra de título</translation>
    </message>
    <message>
        <source>Siempre visible</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Visible al pasar el mouse</source>
        <translation>Visível ao passar o mouse</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>Título de los cercos:</source>
        <translation>Título das cercas:</translation>
    </message>
    <message>
        <source>Sin título, el cerco se mueve arrastrando su fondo. Cada cerco puede tener su propio ajuste desde su menú.</source>
        <translation>Sem título, a cerca é movida arrastando o seu fundo. Cada cerca pode ter o seu próprio ajuste no seu menu.</translation>
    </message>
    <message>
        <source>Cercos plegados</source>
        <translation>Cercas recolhidas</translation>
    </message>
    <message>
        <source>Doble clic en el título pliega el cerco hasta dejar solo el título.</source>
        <translation>Um clique duplo no título recolhe a cerca até deixar só o título.</translation>
    </message>
    <message>
        <source>Al pasar el mouse</source>
        <translation>Ao passar o mouse</translation>
    </message>
    <message>
        <source>Al hacer clic en el título</source>
        <translation>Ao clicar no título</translation>
    </message>
    <message>
        <source>Al detener el mouse encima</source>
        <translation>Ao parar o mouse em cima</translation>
    </message>
    <message>
        <source>Desplegar temporalmente:</source>
        <translation>Expandir temporariamente:</translation>
    </message>
    <message>
        <source>Espera:</source>
        <translation>Espera:</translation>
    </message>
    <message>
        <source>Ajuste al mover y redimensionar</source>
        <translation>Ajuste ao mover e redimensionar</translation>
    </message>
    <message>
        <source>Alinear con los otros cercos y con los bordes de la pantalla</source>
        <translation>Alinhar com as outras cercas e com as bordas da tela</translation>
    </message>
    <message>
        <source>píxeles</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>tamaños de ícono</source>
        <translation>tamanhos de ícone</translation>
    </message>
    <message>
        <source>Separación:</source>
        <translation>Espaçamento:</translation>
    </message>
    <message>
        <source>Ajustar a una grilla de</source>
        <translation>Ajustar a uma grade de</translation>
    </message>
    <message>
        <source>Páginas de escritorio</source>
        <translation>Páginas da área de trabalho</translation>
    </message>
    <message>
        <source>Usar varias páginas de cercos</source>
        <translation>Usar várias páginas de cercas</translation>
    </message>
    <message>
        <source>Cantidad de páginas:</source>
        <translation>Número de páginas:</translation>
    </message>
    <message>
        <source>Espera en el borde:</source>
        <translation>Espera na borda:</translation>
    </message>
    <message>
        <source>Para cambiar de página, arrastre un espacio vacío del escritorio con el botón izquierdo hasta el borde izquierdo o derecho de la pantalla y espere un momento; también puede elegirla en el menú del escritorio, «Páginas». Cada cerco elige su página desde su menú; puede estar en todas.</source>
        <translation>Para mudar de página, arraste um espaço vazio da área de trabalho com o botão esquerdo até a borda esquerda ou direita da tela e espere um momento; também pode escolhê-la no menu da área de trabalho, «Páginas». Cada cerca escolhe a sua página no seu menu; pode estar em todas.</translation>
    </message>
    <message>
        <source>Para crear un cerco, haga clic derecho y arrastre sobre el escritorio, o elija «Crear cerco aquí» en el menú del escritorio.</source>
        <translation>Para criar uma cerca, clique com o botão direito e arraste sobre a área de trabalho, ou escolha «Criar cerca aqui» no menu da área de trabalho.</translation>
    </message>
    <message>
        <source>Pequeño</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Mediano</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Muy grande</source>
        <translation>Muito grande</translation>
    </message>
    <message>
        <source>Enorme</source>
        <translation>Enorme</translation>
    </message>
    <message>
        <source>Tamaño de los íconos:</source>
        <translation>Tamanho dos ícones:</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Windows. Ecosistema Brindlewick.</source>
        <translation>Organizador de ícones da área de trabalho para Windows. Ecossistema Brindlewick.</translation>
    </message>
    <message>
        <source>Banderas: dibujos simplificados hechos para Brindlewick Quorvane.</source>
        <translation>Bandeiras: desenhos simplificados feitos para o Brindlewick Quorvane.</translation>
    </message>
    <message>
        <source>Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación de monitores y las reglas. Al restaurar una, la distribución actual se guarda antes, por si quiere volver.</source>
        <translation>Um instantâneo guarda as cercas, o seu conteúdo, as suas posições em cada combinação de monitores e as regras. Ao restaurar um, a disposição atual é salva antes, caso queira voltar.</translation>
    </message>
    <message>
        <source>Guardar una instantánea…</source>
        <translation>Salvar um instantâneo…</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>Instantâneo</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.</source>
        <translation>Restaurar «%1»? A disposição atual é salva antes como instantâneo.</translation>
    </message>
    <message>
        <source>¿Borrar la instantánea «%1»?</source>
        <translation>Excluir o instantâneo «%1»?</translation>
    </message>
    <message>
        <source>Es del tipo</source>
        <translation>É do tipo</translation>
    </message>
    <message>
        <source>Tiene la extensión</source>
        <translation>Tem a extensão</translation>
    </message>
    <message>
        <source>El nombre coincide con</source>
        <translation>O nome corresponde a</translation>
    </message>
    <message>
        <source>Modificado hace menos de (días)</source>
        <translation>Modificado há menos de (dias)</translation>
    </message>
    <message>
        <source>Modificado hace más de (días)</source>
        <translation>Modificado há mais de (dias)</translation>
    </message>
    <message>
        <source>Pesa más de (KiB)</source>
        <translation>Pesa mais de (KiB)</translation>
    </message>
    <message>
        <source>Pesa menos de (KiB)</source>
        <translation>Pesa menos de (KiB)</translation>
    </message>
    <message>
        <source>El destino contiene</source>
        <translation>O destino contém</translation>
    </message>
    <message>
        <source>Todo lo demás</source>
        <translation>Todo o resto</translation>
    </message>
    <message>
        <source>Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene dejarla última.</source>
        <translation>Cada arquivo novo da área de trabalho vai para a cerca da primeira regra que cumpre, de cima para baixo. «Todo o resto» recebe o que não cumpre nenhuma; convém deixá-la em último.</translation>
    </message>
    <message>
        <source>Aplicar las reglas a los archivos nuevos</source>
        <translation>Aplicar as regras aos arquivos novos</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>Ativa</translation>
    </message>
    <message>
        <source>Condición</source>
        <translation>Condição</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Cerco</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>(sin título)</source>
        <translation>(sem título)</translation>
    </message>
    <message>
        <source>(cualquier archivo)</source>
        <translation>(qualquer arquivo)</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Ordenar el escritorio ahora</source>
        <translation>Organizar a área de trabalho agora</translation>
    </message>
    <message>
        <source>Se ordenaron %1 íconos.</source>
        <translation>Foram organizados %1 ícones.</translation>
    </message>
    <message>
        <source>Primero cree un cerco: las reglas mandan archivos a cercos.</source>
        <translation>Crie primeiro uma cerca: as regras enviam arquivos para cercas.</translation>
    </message>
    <message>
        <source>La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede cambiarla desde su menú, «Apariencia del cerco…».</source>
        <translation>A aparência geral das cercas e dos ícones da área de trabalho. Cada cerca pode alterá-la no seu menu, “Aparência da cerca…”.</translation>
    </message>
    <message>
        <source>Colores, letras e íconos</source>
        <translation>Cores, fontes e ícones</translation>
    </message>
    <message>
        <source>Oscurecer un poco la barra de título</source>
        <translation>Escurecer um pouco a barra de título</translation>
    </message>
    <message>
        <source>Pestañas</source>
        <translation>Abas</translation>
    </message>
    <message>
        <source>Clásicas</source>
        <translation>Clássicas</translation>
    </message>
    <message>
        <source>Redondeadas</source>
        <translation>Arredondadas</translation>
    </message>
    <message>
        <source>Segmentadas</source>
        <translation>Segmentadas</translation>
    </message>
    <message>
        <source>Subrayadas</source>
        <translation>Sublinhadas</translation>
    </message>
    <message>
        <source>Estilo:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Mostrar el color de cada pestaña aunque no esté activa</source>
        <translation>Mostrar a cor de cada aba mesmo quando não estiver ativa</translation>
    </message>
    <message>
        <source>Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.</source>
        <translation>Para criar abas, arraste uma cerca pelo título e solte-a sobre o título de outra.</translation>
    </message>
    <message>
        <source>Camaleón</source>
        <translation>Camaleão</translation>
    </message>
    <message>
        <source>Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse</source>
        <translation>Fundir os ícones com o fundo e mostrá-los nítidos ao aproximar o mouse</translation>
    </message>
    <message>
        <source>Visibilidad en reposo:</source>
        <translation>Visibilidade em repouso:</translation>
    </message>
    <message>
        <source>Configuración de Brindlewick Quorvane (*.%1.json *.quorvane.json)</source>
        <translation>Configuração do Brindlewick Quorvane (*.%1.json *.quorvane.json)</translation>
    </message>
    <message>
        <source>Exportar la configuración</source>
        <translation>Exportar a configuração</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Reemplazarlo?</source>
        <translation>«%1» já existe. Substituí-lo?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Importar una configuración</source>
        <translation>Importar uma configuração</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>La configuración actual se reemplaza (antes se guarda como instantánea). ¿Continuar?</source>
        <translation>A configuração atual será substituída (antes, ela é salva como instantâneo). Continuar?</translation>
    </message>
    <message>
        <source>Exportar e importar</source>
        <translation>Exportar e importar</translation>
    </message>
    <message>
        <source>Un solo archivo con toda la configuración: cercos, distribuciones, reglas y apariencia. Sirve para instalar la misma en varias PC.</source>
        <translation>Um único arquivo com toda a configuração: cercas, disposições, regras e aparência. Serve para instalar a mesma em vários PCs.</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Configuración central</source>
        <translation>Configuração central</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>Elegir…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Cargar al iniciar desde:</source>
        <translation>Carregar ao iniciar a partir de:</translation>
    </message>
    <message>
        <source>Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida de la red), Brindlewick Quorvane lo importa al iniciar.</source>
        <translation>Se o arquivo mudou desde a última vez (por exemplo, em uma pasta compartilhada da rede), o Brindlewick Quorvane importa-o ao iniciar.</translation>
    </message>
    <message>
        <source>Plantillas de despliegue</source>
        <translation>Modelos de implantação</translation>
    </message>
    <message>
        <source>Bloqueada: cercos fijos y configuración bloqueada</source>
        <translation>Bloqueada: cercas fixas e configuração bloqueada</translation>
    </message>
    <message>
        <source>Flexible: cercos fijos, configuración libre</source>
        <translation>Flexível: cercas fixas, configuração livre</translation>
    </message>
    <message>
        <source>Libre: nada bloqueado</source>
        <translation>Livre: nada bloqueado</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>¿Aplicar «%1»?</source>
        <translation>Aplicar «%1»?</translation>
    </message>
    <message>
        <source>Bloqueo</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)</source>
        <translation>Bloquear a configuração (não é possível criar, alterar nem excluir cercas)</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Iniciar Brindlewick Quorvane junto con la sesión</source>
        <translation>Iniciar o Brindlewick Quorvane com a sessão</translation>
    </message>
    <message>
        <source>Abrir el asistente de bienvenida</source>
        <translation>Abrir o assistente de boas-vindas</translation>
    </message>
    <message>
        <source>Íconos del escritorio de %1</source>
        <translation>Ícones da área de trabalho de %1</translation>
    </message>
    <message>
        <source>Ocultado rápido</source>
        <translation>Ocultação rápida</translation>
    </message>
    <message>
        <source>Doble clic en un espacio vacío del escritorio oculta y vuelve a mostrar los cercos y los íconos</source>
        <translation>Um duplo clique num espaço vazio da área de trabalho oculta e volta a mostrar as cercas e os ícones</translation>
    </message>
    <message>
        <source>Ocultar solo los cercos y dejar visibles los íconos sueltos</source>
        <translation>Ocultar só as cercas e deixar visíveis os ícones soltos</translation>
    </message>
    <message>
        <source>Para que un cerco o un ícono quede siempre visible, elija «Excluir del ocultado rápido» en su menú.</source>
        <translation>Para que uma cerca ou um ícone fique sempre visível, escolha «Excluir da ocultação rápida» no seu menu.</translation>
    </message>
    <message>
        <source>Ocultado automático</source>
        <translation>Ocultação automática</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Ocultar cercos e íconos tras:</source>
        <translation>Ocultar cercas e ícones após:</translation>
    </message>
    <message>
        <source>Volver a mostrarlos al usar de nuevo el equipo</source>
        <translation>Voltar a mostrá-los ao usar de novo o computador</translation>
    </message>
    <message>
        <source>No disponible: Brindlewick Quorvane se compiló sin KIdleTime (paquete kf6-kidletime-devel).</source>
        <translation>Indisponível: o Brindlewick Quorvane foi compilado sem KIdleTime (pacote kf6-kidletime-devel).</translation>
    </message>
    <message>
        <source>Vista rápida</source>
        <translation>Vista rápida</translation>
    </message>
    <message>
        <source>Trae los cercos por encima de las ventanas abiertas. Para volver, use el mismo atajo, Esc o un clic en un espacio vacío.</source>
        <translation>Traz as cercas para cima das janelas abertas. Para voltar, use o mesmo atalho, Esc ou um clique num espaço vazio.</translation>
    </message>
    <message>
        <source>Atajo:</source>
        <translation>Atalho:</translation>
    </message>
    <message>
        <source>Alternar: una vez la trae, otra vez la devuelve</source>
        <translation>Alternar: uma vez traz, outra vez devolve</translation>
    </message>
    <message>
        <source>Mientras se mantiene apretado</source>
        <translation>Enquanto mantido pressionado</translation>
    </message>
    <message>
        <source>Modo:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>El atajo vale en todo Windows. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>O atalho vale em todo o Windows. Se outro programa já usar essa combinação, é avisado ao alterá-lo.</translation>
    </message>
    <message>
        <source>⚠ El escritorio registró otra combinación para la Vista rápida: «%1». Se cambia en la configuración del escritorio, en la página de %2.</source>
        <translation>⚠ A área de trabalho registou outra combinação para a vista rápida: «%1». Altera-se nas definições da área de trabalho, na página do %2.</translation>
    </message>
    <message>
        <source>⚠ El escritorio ya usa esta combinación para «%1»: la Vista rápida no va a responder a ella. Elija otra.</source>
        <translation>⚠ A área de trabalho já usa esta combinação para «%1»: a vista rápida não vai responder a ela. Escolha outra.</translation>
    </message>
    <message>
        <source>Organizador de íconos del escritorio para Linux. Ecosistema Brindlewick.</source>
        <translation>Organizador de ícones da área de trabalho para Linux. Ecossistema Brindlewick.</translation>
    </message>
    <message>
        <source>Íconos propios del escritorio</source>
        <translation>Ícones próprios da área de trabalho</translation>
    </message>
    <message>
        <source>El atajo vale en todo el escritorio. Si otro programa ya usa esa combinación, se le avisa al cambiarlo.</source>
        <translation>O atalho vale em toda a área de trabalho. Se outro programa já usar essa combinação, é avisado ao alterá-lo.</translation>
    </message>
    <message>
        <source>No se pudo importar «%1». %2</source>
        <translation>Não foi possível importar “%1”. %2</translation>
    </message>
    <message>
        <source>«%1» no es un archivo normal; elija otro nombre.</source>
        <translation>“%1” não é um arquivo normal; escolha outro nome.</translation>
    </message>
    <message>
        <source>Guardar una instantánea automática por día (se conservan las últimas %1)</source>
        <translation>Salvar um instantâneo automático por dia (os últimos %1 são mantidos)</translation>
    </message>
</context>
<context>
    <name>qv::ShellBackend</name>
    <message>
        <source>El escritorio de esta sesión no deja poner ventanas en la capa del escritorio, debajo de las demás. Brindlewick Quorvane se muestra en una ventana normal.</source>
        <translation>O ambiente de trabalho desta sessão não permite pôr janelas na camada do ambiente de trabalho, por baixo das outras. O Brindlewick Quorvane é mostrado numa janela normal.</translation>
    </message>
</context>
<context>
    <name>qv::Snapshots</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>o arquivo é grande demais</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>o conteúdo não é um objeto JSON</translation>
    </message>
    <message>
        <source>no se pudo crear la carpeta %1: %2</source>
        <translation>não foi possível criar a pasta %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::Store</name>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>o arquivo é grande demais</translation>
    </message>
    <message>
        <source>el contenido no es un objeto JSON</source>
        <translation>o conteúdo não é um objeto JSON</translation>
    </message>
    <message>
        <source>no se pudo apartar el archivo (%1); se conserva sin cambios</source>
        <translation>não foi possível separar o arquivo (%1); ele é mantido sem alterações</translation>
    </message>
    <message>
        <source>no hay un nombre libre</source>
        <translation>não há um nome livre</translation>
    </message>
    <message>
        <source>el archivo %1 no se pudo leer ni apartar; no se sobrescribe</source>
        <translation>o arquivo %1 não pôde ser lido nem separado; ele não é sobrescrito</translation>
    </message>
    <message>
        <source>La configuración ocuparía %1 MiB, más de los %2 MiB que se pueden cargar.</source>
        <translation>A configuração ocuparia %1 MiB, mais do que os %2 MiB que se podem carregar.</translation>
    </message>
</context>
<context>
    <name>qv::WormholeDialog</name>
    <message>
        <source>Qué muestra el Burrowlink</source>
        <translation>O que o Burrowlink mostra</translation>
    </message>
    <message>
        <source>Crear un Burrowlink</source>
        <translation>Criar um Burrowlink</translation>
    </message>
    <message>
        <source>Burrowlink: ¡una especie de agujero de gusano espacial!… Muestra, sin moverlos ni copiarlos, los archivos de un tipo que están en cualquier carpeta de su carpeta personal.</source>
        <translation>Burrowlink: uma espécie de buraco de minhoca espacial!… Mostra, sem movê-los nem copiá-los, os arquivos de um tipo que estão em qualquer pasta da sua pasta pessoal.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Qué muestra</source>
        <translation>O que mostra</translation>
    </message>
    <message>
        <source>Archivos de estas categorías:</source>
        <translation>Arquivos destas categorias:</translation>
    </message>
    <message>
        <source>Archivos de estos formatos:</source>
        <translation>Arquivos destes formatos:</translation>
    </message>
    <message>
        <source>Buscar un formato</source>
        <translation>Procurar um formato</translation>
    </message>
    <message>
        <source>Contando los archivos de su carpeta personal…</source>
        <translation>Contando os arquivos da sua pasta pessoal…</translation>
    </message>
    <message>
        <source>Dónde lo busca</source>
        <translation>Onde procura</translation>
    </message>
    <message>
        <source>En toda mi carpeta personal</source>
        <translation>Em toda a minha pasta pessoal</translation>
    </message>
    <message>
        <source>Solo en estas carpetas:</source>
        <translation>Somente nestas pastas:</translation>
    </message>
    <message>
        <source>Agregar…</source>
        <translation>Adicionar…</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Incluir las carpetas y los archivos ocultos</source>
        <translation>Incluir pastas e arquivos ocultos</translation>
    </message>
    <message>
        <source>Incluir otros discos montados dentro de mi carpeta personal</source>
        <translation>Incluir outros discos montados dentro da minha pasta pessoal</translation>
    </message>
    <message>
        <source>Carpetas que no se recorren:</source>
        <translation>Pastas que não são percorridas:</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Mostrar como máximo:</source>
        <translation>Mostrar no máximo:</translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Archivos encontrados en su carpeta personal: %1</source>
        <translation>Arquivos encontrados na sua pasta pessoal: %1</translation>
    </message>
    <message>
        <source>Carpeta donde buscar</source>
        <translation>Pasta onde procurar</translation>
    </message>
    <message>
        <source>La carpeta tiene que estar dentro de su carpeta personal.</source>
        <translation>A pasta tem de estar dentro da sua pasta pessoal.</translation>
    </message>
</context>
<context>
    <name>qv::autostart</name>
    <message>
        <source>No se pudo escribir la entrada de inicio con la sesión.</source>
        <translation>Não foi possível gravar a entrada de início com a sessão.</translation>
    </message>
</context>
<context>
    <name>qv::desktop</name>
    <message>
        <source>No hay ningún programa instalado para abrir archivos.</source>
        <translation>Não há nenhum programa instalado para abrir arquivos.</translation>
    </message>
    <message>
        <source>El elemento ya no existe.</source>
        <translation>O item já não existe.</translation>
    </message>
    <message>
        <source>Ningún programa abre este tipo de archivo.</source>
        <translation>Nenhum programa abre este tipo de arquivo.</translation>
    </message>
    <message>
        <source>El programa que debía abrirlo falló.</source>
        <translation>O programa que deveria abri-lo falhou.</translation>
    </message>
    <message>
        <source>El gestor de archivos falló: %1</source>
        <translation>O gestor de ficheiros falhou: %1</translation>
    </message>
    <message>
        <source>El enlace apunta a «%1», que no existe.</source>
        <translation>A ligação aponta para “%1”, que não existe.</translation>
    </message>
</context>
<context>
    <name>qv::fileio</name>
    <message>
        <source>no se pudo escribir %1: %2</source>
        <translation>não foi possível escrever %1: %2</translation>
    </message>
    <message>
        <source>%1 no es un archivo normal</source>
        <translation>%1 não é um arquivo normal</translation>
    </message>
    <message>
        <source>no se pudo leer %1: %2</source>
        <translation>não foi possível ler %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::launcher</name>
    <message>
        <source>No se abre «%1»: es un lanzador que no es de confianza. Solo se abren los lanzadores instalados en el sistema y los archivos propios que son ejecutables por su dueño y que nadie más puede modificar.</source>
        <translation>«%1» não é aberto: é um lançador que não é de confiança. Só se abrem os lançadores instalados no sistema e os arquivos próprios que são executáveis pelo seu dono e que mais ninguém pode alterar.</translation>
    </message>
    <message>
        <source>No se encuentra el programa «%1».</source>
        <translation>O programa “%1” não foi encontrado.</translation>
    </message>
    <message>
        <source>No se pudo iniciar el programa «%1».</source>
        <translation>Não foi possível iniciar o programa “%1”.</translation>
    </message>
    <message>
        <source>El lanzador no indica ningún programa ni dirección que se pueda abrir.</source>
        <translation>O lançador não indica nenhum programa nem endereço que possa ser aberto.</translation>
    </message>
    <message>
        <source>El lanzador apunta a algo que no existe: %1</source>
        <translation>O lançador aponta para algo que não existe: %1</translation>
    </message>
    <message>
        <source>El lanzador apunta a otro lanzador («%1»), que no se abre desde aquí.</source>
        <translation>O lançador aponta para outro lançador («%1»), que não é aberto a partir daqui.</translation>
    </message>
</context>
<context>
    <name>qv::platform</name>
    <message>
        <source>Papelera</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>No se pudo escribir el registro para restaurarlo: %1</source>
        <translation>Não foi possível gravar o registo para o restaurar: %1</translation>
    </message>
    <message>
        <source>%1 no respondió</source>
        <translation>%1 não respondeu</translation>
    </message>
    <message>
        <source>copia de seguridad no válida</source>
        <translation>cópia de segurança inválida</translation>
    </message>
    <message>
        <source>No hay papelera: no existe la carpeta %1.</source>
        <translation>Não há lixeira: a pasta %1 não existe.</translation>
    </message>
    <message>
        <source>No hay papelera que lo acoja; se dejó donde estaba.</source>
        <translation>Não há lixeira que o receba; foi deixado onde estava.</translation>
    </message>
</context>
</TS>
