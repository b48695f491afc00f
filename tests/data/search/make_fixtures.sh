#!/usr/bin/env bash
# Makes the search readers' fixtures with the tools people make such files
# with: exiftool (Debian libimage-exiftool-perl), python-docx (python3-docx)
# and zip. The outputs are checked in; run this again only to change them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A photo with EXIF (ASCII, UserComment, XP tags), IPTC and XMP.
cp src/base.jpg photo.jpg
exiftool -q -overwrite_original \
    -EXIF:Make=Canon -EXIF:Model="EOS 5D" -EXIF:Artist="Ana Pérez" \
    -EXIF:Copyright="(c) Ana" -EXIF:ImageDescription="Puesta de sol" \
    -EXIF:DateTimeOriginal="2024:05:01 20:15:00" -EXIF:UserComment="Faro de Finisterre" \
    -EXIF:XPTitle="Atardecer" -EXIF:XPKeywords="mar;faro" -EXIF:LensModel="EF 50mm" \
    -IPTC:Keywords=faro -IPTC:Keywords=costa -IPTC:By-line="Ana Pérez" -IPTC:City=Fisterra \
    -IPTC:CodedCharacterSet=UTF8 \
    -XMP-dc:Title="Sol poniente" -XMP-dc:Creator="Ana" -XMP-xmp:CreatorTool="exiftool" \
    -Comment="Hola" photo.jpg

# A PNG with text chunks (plain, compressed, international) and XMP.
cp src/base.png photo.png
exiftool -q -overwrite_original -PNG:Title=Sunset -PNG:Author="Ana" \
    -XMP-dc:Subject=playa photo.png

# A Word document: paragraphs, a tab, a header and a footer.
/usr/bin/python3 - "$work/doc.docx" <<'PY'
import sys, docx
d = docx.Document()
d.add_paragraph("Primer párrafo del informe")
p = d.add_paragraph("antes")
p.add_run().add_tab()
p.add_run("después")
sec = d.sections[0]
sec.header.paragraphs[0].text = "Cabecera del documento"
sec.footer.paragraphs[0].text = "Pie de página"
d.core_properties.title = "Informe anual"
d.core_properties.author = "Ana Pérez"
d.core_properties.keywords = "faro, costa"
d.save(sys.argv[1])
PY
cp "$work/doc.docx" document.docx

# A spreadsheet: shared strings and one sheet, zipped by hand.
mkdir -p "$work/xlsx/_rels" "$work/xlsx/xl/worksheets/_rels" "$work/xlsx/docProps"
cat > "$work/xlsx/[Content_Types].xml" <<'X'
<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>
X
cat > "$work/xlsx/xl/sharedStrings.xml" <<'X'
<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>Ventas</t></si><si><t>Norte</t></si></sst>
X
cat > "$work/xlsx/xl/worksheets/sheet1.xml" <<'X'
<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>42</v></c></row></sheetData></worksheet>
X
cat > "$work/xlsx/xl/worksheets/_rels/sheet1.xml.rels" <<'X'
<Relationships>oculto</Relationships>
X
cat > "$work/xlsx/xl/workbook.xml" <<'X'
<workbook><sheets><sheet name="oculto"/></sheets></workbook>
X
cat > "$work/xlsx/docProps/core.xml" <<'X'
<?xml version="1.0" encoding="UTF-8"?><cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>Cuentas</dc:title><dc:creator>Luis</dc:creator></cp:coreProperties>
X
rm -f book.xlsx
(cd "$work/xlsx" && zip -q -X -r "$here/book.xlsx" '[Content_Types].xml' xl docProps)

# An OpenDocument text: a text:s between two words, a line break.
mkdir -p "$work/odt/META-INF" "$work/odt/Pictures"
printf 'application/vnd.oasis.opendocument.text' > "$work/odt/mimetype"
cat > "$work/odt/META-INF/manifest.xml" <<'X'
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"/>
X
cat > "$work/odt/content.xml" <<'X'
<?xml version="1.0" encoding="UTF-8"?><office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:text><text:h>Título</text:h><text:p>a<text:s/>b</text:p><text:p>uno<text:line-break/>dos<text:tab/>tres</text:p></office:text></office:body></office:document-content>
X
cat > "$work/odt/styles.xml" <<'X'
<?xml version="1.0" encoding="UTF-8"?><office:document-styles xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><text:p>Pie</text:p></office:document-styles>
X
cat > "$work/odt/Pictures/content.xml" <<'X'
<x>oculto</x>
X
cat > "$work/odt/meta.xml" <<'X'
<?xml version="1.0" encoding="UTF-8"?><office:document-meta xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:meta="urn:oasis:names:tc:opendocument:xmlns:meta:1.0"><office:meta><dc:title>Memoria</dc:title><meta:keyword>faro</meta:keyword><meta:user-defined meta:name="Proyecto">Costa</meta:user-defined></office:meta></office:document-meta>
X
rm -f text.odt
(cd "$work/odt" && zip -q -X -0 "$here/text.odt" mimetype && zip -q -X -r "$here/text.odt" META-INF content.xml styles.xml meta.xml Pictures)

# An e-book with two package documents: the container names the second.
mkdir -p "$work/epub/META-INF" "$work/epub/OEBPS"
printf 'application/epub+zip' > "$work/epub/mimetype"
cat > "$work/epub/META-INF/container.xml" <<'X'
<?xml version="1.0"?><container version="1.0" xmlns="urn:oasis:names:tc:opendocument:xmlns:container"><rootfiles><rootfile full-path="OEBPS/b.opf" media-type="application/oebps-package+xml"/></rootfiles></container>
X
cat > "$work/epub/OEBPS/a.opf" <<'X'
<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf" xmlns:dc="http://purl.org/dc/elements/1.1/"><metadata><dc:title>Equivocado</dc:title></metadata></package>
X
cat > "$work/epub/OEBPS/b.opf" <<'X'
<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf" xmlns:dc="http://purl.org/dc/elements/1.1/"><metadata><dc:title>El faro</dc:title><dc:creator opf:role="aut" xmlns:opf="http://www.idpf.org/2007/opf">Ana</dc:creator></metadata><manifest><item id="c1" href="c1.xhtml"/></manifest></package>
X
cat > "$work/epub/OEBPS/c1.xhtml" <<'X'
<html xmlns="http://www.w3.org/1999/xhtml"><body><p>Capítulo uno</p><div>Fin</div></body></html>
X
cat > "$work/epub/OEBPS/TOC.HTML" <<'X'
<html><body><li>Índice</li></body></html>
X
rm -f book.epub
(cd "$work/epub" && zip -q -X -0 "$here/book.epub" mimetype && zip -q -X -r "$here/book.epub" META-INF/container.xml OEBPS/a.opf OEBPS/b.opf OEBPS/c1.xhtml OEBPS/TOC.HTML)

# A plain ZIP of text files: neither a document nor properties.
mkdir -p "$work/plain"
echo "hola" > "$work/plain/a.txt"
rm -f plain.zip
(cd "$work/plain" && zip -q -X "$here/plain.zip" a.txt)
