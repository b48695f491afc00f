<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>qv::HelpWindow</name>
    <message numerus="yes">
        <source>%n resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.</source>
        <translation>
            <numerusform>%n resultado. Con F3 se pasa a la siguiente coincidencia de la página.</numerusform>
            <numerusform>%n resultados. Con F3 se pasa a la siguiente coincidencia de la página.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::SearchDialog</name>
    <message numerus="yes">
        <source>Buscando... %Ln encontrado(s)</source>
        <translation>
            <numerusform>Buscando... %Ln encontrado</numerusform>
            <numerusform>Buscando... %Ln encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Detenido: %Ln resultado(s).</source>
        <translation>
            <numerusform>Detenido: %Ln resultado.</numerusform>
            <numerusform>Detenido: %Ln resultados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln resultado(s) encontrado(s).</source>
        <translation>
            <numerusform>%Ln resultado encontrado.</numerusform>
            <numerusform>%Ln resultados encontrados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>¿Abrir %Ln elementos a la vez?</source>
        <translation>
            <numerusform>¿Abrir %Ln elemento a la vez?</numerusform>
            <numerusform>¿Abrir %Ln elementos a la vez?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>¿Mover a la papelera %Ln elemento(s)?</source>
        <translation>
            <numerusform>¿Mover a la papelera %Ln elemento?</numerusform>
            <numerusform>¿Mover a la papelera %Ln elementos?</numerusform>
        </translation>
    </message>
</context>
</TS>
