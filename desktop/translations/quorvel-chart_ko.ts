<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CsvChartWriter</name>
    <message>
        <source>Product line</source>
        <translation>브랜드</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>규격</translation>
    </message>
    <message>
        <source>Rough opening (feet-inches)</source>
        <translation>개구부 (피트·인치)</translation>
    </message>
    <message>
        <source>Rough opening (mm)</source>
        <translation>개구부 (mm)</translation>
    </message>
</context>
<context>
    <name>FitReport</name>
    <message>
        <source>The gap is the room left between the rough opening and the measured opening, for shims.</source>
        <translation>여유는 실측 개구부에서 개구부 치수를 뺀 나머지로, 쐐기(심)를 넣는 자리입니다.</translation>
    </message>
    <message>
        <source>%1 (%2 x %3 mm) within %4 mm</source>
        <translation>%1 (%2 x %3 mm, 허용 여유 %4 mm)</translation>
    </message>
    <message>
        <source>No size fits %1.</source>
        <translation>실측 개구부 %1에 맞는 규격이 없습니다.</translation>
    </message>
    <message>
        <source>No size fits %1; %2.</source>
        <translation>실측 개구부 %1에 맞는 규격이 없습니다. %2.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>폭</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Sizes whose rough opening fits %1, nearest first. %2</source>
        <translation>개구부 치수가 실측 개구부 %1에 맞는 규격을 가까운 순서로 보여 줍니다. %2</translation>
    </message>
    <message>
        <source>Gap (mm)</source>
        <translation>여유 (mm)</translation>
    </message>
    <message>
        <source>  Rough opening %1, %2 mm</source>
        <translation>  개구부 치수 %1, %2 mm</translation>
    </message>
    <message>
        <source>  Warning: </source>
        <translation>  주의: </translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>standard output</source>
        <translation>표준 출력</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>PageFrame</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>%2쪽 중 %1쪽</translation>
    </message>
</context>
<context>
    <name>PdfChartWriter</name>
    <message>
        <source>%1 rough-opening chart</source>
        <translation>%1 개구부 치수표</translation>
    </message>
    <message>
        <source>%1  ·  %2 rough-opening chart</source>
        <translation>%1  ·  %2 개구부 치수표</translation>
    </message>
    <message>
        <source>Rough-opening chart</source>
        <translation>개구부 치수표</translation>
    </message>
    <message>
        <source>The rough opening is the framed wall opening a window needs. This chart lists every size of both product lines with its rough opening in feet and inches and in millimetres, exactly as the catalogue states them.</source>
        <translation>개구부는 창호를 설치하기 위해 벽에 틀로 짜 놓는 구멍입니다. 이 표는 두 브랜드의 모든 규격과 그 개구부 치수를 피트·인치와 밀리미터로, 카탈로그에 적힌 그대로 싣습니다.</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>page</source>
        <translation>쪽</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (계속)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>규격</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>도면</translation>
    </message>
    <message>
        <source>Rough opening, ft-in</source>
        <translation>개구부, 피트·인치</translation>
    </message>
    <message>
        <source>Rough opening, mm</source>
        <translation>개구부, mm</translation>
    </message>
    <message>
        <source>no rough opening listed</source>
        <translation>개구부 치수 없음</translation>
    </message>
    <message numerus="yes">
        <source>%n size(s)</source>
        <translation>
            <numerusform>규격 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleModel</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n opening(s)</source>
        <translation>
            <numerusform>개구부 %n곳</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n window(s)</source>
        <translation>
            <numerusform>창호 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Window schedule · %1</source>
        <translation>창호일람표 · %1</translation>
    </message>
    <message>
        <source>W %1</source>
        <translation>폭 %1</translation>
    </message>
    <message>
        <source>H %1</source>
        <translation>높이 %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>비고: %1</translation>
    </message>
    <message>
        <source>Window schedule</source>
        <translation>창호일람표</translation>
    </message>
    <message numerus="yes">
        <source>%n opening(s) have warnings, marked</source>
        <translation>
            <numerusform>주의 표시한 개구부 %n곳</numerusform>
        </translation>
    </message>
    <message>
        <source>No size chosen yet: %1</source>
        <translation>규격 미정: %1</translation>
    </message>
    <message>
        <source>Diagonals %1</source>
        <translation>대각선 %1</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>발주</translation>
    </message>
    <message>
        <source>Order · %1</source>
        <translation>발주 · %1</translation>
    </message>
    <message>
        <source>Covers: %1</source>
        <translation>포함한 현장: %1</translation>
    </message>
</context>
<context>
    <name>SchedulePdfWriter</name>
    <message>
        <source>Mark</source>
        <translation>부호</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>실측</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>수량</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>규격</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>도면</translation>
    </message>
    <message>
        <source>Rough opening</source>
        <translation>개구부</translation>
    </message>
    <message>
        <source>Gap (mm)</source>
        <translation>여유 (mm)</translation>
    </message>
    <message>
        <source>none chosen</source>
        <translation>규격 미정</translation>
    </message>
    <message>
        <source>Order summary</source>
        <translation>발주 요약</translation>
    </message>
    <message>
        <source>Product line</source>
        <translation>브랜드</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Rough opening, ft-in</source>
        <translation>개구부, 피트·인치</translation>
    </message>
    <message>
        <source>Rough opening, mm</source>
        <translation>개구부, mm</translation>
    </message>
    <message>
        <source>Windows to order</source>
        <translation>발주할 창호</translation>
    </message>
</context>
<context>
    <name>quorvel-chart</name>
    <message>
        <source>unknown unit &apos;%1&apos; (use in or mm)</source>
        <translation>알 수 없는 단위 &apos;%1&apos; (in 또는 mm를 지정하십시오)</translation>
    </message>
    <message>
        <source>cannot write %1: the PDF could not be started</source>
        <translation>%1에 쓸 수 없습니다: PDF를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 파일을 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Writes the rough-opening chart of every window size, as a printable PDF or as CSV for spreadsheets; or lists the sizes that fit a measured opening, or prints the window schedule of a job file.</source>
        <translation>모든 창호 규격의 개구부 치수표를 인쇄용 PDF나 스프레드시트용 CSV로 씁니다. 또는 실측 개구부에 맞는 규격을 보여 주거나, 현장 파일의 창호일람표를 인쇄합니다.</translation>
    </message>
    <message>
        <source>Write the printable chart to &lt;file&gt;; - writes it to standard output.</source>
        <translation>인쇄용 치수표를 &lt;file&gt;에 씁니다. &lt;file&gt;을 -로 지정하면 표준 출력에 씁니다.</translation>
    </message>
    <message>
        <source>Write the chart as CSV to &lt;file&gt;; - writes it to standard output.</source>
        <translation>치수표를 CSV로 &lt;file&gt;에 씁니다. &lt;file&gt;을 -로 지정하면 표준 출력에 씁니다.</translation>
    </message>
    <message>
        <source>Paper of the PDF: a4 (default) or letter.</source>
        <translation>PDF 용지: a4(기본값) 또는 letter.</translation>
    </message>
    <message>
        <source>Instead of a chart, list the sizes whose rough opening fits the measured &lt;opening&gt; (width x height, e.g. &quot;36 1/2 x 48&quot;, &quot;927 x 1219 mm&quot; or &quot;3&apos;-0 1/2\&quot; x 4&apos;-0\&quot;&quot;; up to three measures of each, separated by /, the smallest used): no wider and no higher, and at most the tolerance smaller, nearest first. Inch measurements are held against the feet-and-inches figures, millimetres against the millimetre figures. %1 Prints a table, or CSV with --csv. When no size fits it says so and exits with status 0; an opening it cannot read exits with status 2.</source>
        <translation>치수표 대신, 개구부 치수가 실측 개구부 &lt;opening&gt;에 맞는 규격을 가까운 순서로 보여 줍니다(폭 x 높이, 예: &quot;927 x 1219&quot;, &quot;36 1/2 x 48 in&quot;, &quot;3&apos;-0 1/2\&quot; x 4&apos;-0\&quot;&quot;. 방향마다 / 로 나누어 세 번까지 잰 치수를 적으면 가장 작은 것을 씁니다). 맞는 규격은 개구부 치수가 실측 개구부보다 넓지도 높지도 않고, 작더라도 그 차이가 방향마다 허용 여유 이하인 규격입니다. 인치 실측은 피트·인치 치수와, 밀리미터 실측은 밀리미터 치수와 비교합니다. %1 표로 보여 주며, --csv를 지정하면 CSV로 씁니다. 맞는 규격이 없으면 그렇게 알리고 종료 상태 0으로 끝나며, 개구부를 읽을 수 없으면 종료 상태 2로 끝납니다.</translation>
    </message>
    <message>
        <source>Unit of --fit lengths that do not say theirs: in or mm (default: mm in Korean, in otherwise). Feet and inches are recognised by their marks, other units by their words (ft, in, mm, cm, m).</source>
        <translation>단위를 적지 않은 --fit 치수의 단위: in 또는 mm (기본값: 한국어는 mm, 그 밖에는 in). 피트·인치는 &apos; 와 &quot; 표시로, 다른 단위는 단위 이름(ft, in, mm, cm, m)으로 알아봅니다.</translation>
    </message>
    <message>
        <source>Language of the PDF&apos;s headings, the table and the messages: ko or en (default: from the locale). CSV column names are English in both.</source>
        <translation>PDF 제목, 표, 메시지의 언어: ko 또는 en (기본값: 로캘에 따름). CSV 열 이름은 어느 언어든 영어입니다.</translation>
    </message>
    <message>
        <source>How much smaller than the opening, in each direction, a rough opening may be, in mm (default %1).</source>
        <translation>개구부 치수가 실측 개구부보다 폭과 높이에서 각각 얼마까지 작아도 되는지, mm 단위(기본값 %1).</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos; (use ko or en)</source>
        <translation>알 수 없는 언어 &apos;%1&apos; (ko 또는 en을 지정하십시오)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>예상하지 못한 인수 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>nothing to write: give --pdf FILE, --csv FILE or both, or --fit OPENING</source>
        <translation>쓸 것이 없습니다: --pdf FILE, --csv FILE 또는 둘 다, 아니면 --fit OPENING을 지정하십시오</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>--%1 옵션을 두 번 이상 지정했습니다</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 옵션에는 값이 필요합니다</translation>
    </message>
    <message>
        <source>--fit and --schedule do not go together</source>
        <translation>--fit과 --schedule은 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>--fit lists sizes and does not go with --pdf</source>
        <translation>--fit은 규격을 보여 주며 --pdf와 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>--paper goes with --pdf, not with --fit</source>
        <translation>--paper는 --fit이 아니라 --pdf와 함께 씁니다</translation>
    </message>
    <message>
        <source>--%1 goes with --fit</source>
        <translation>--%1 옵션은 --fit과 함께 씁니다</translation>
    </message>
    <message>
        <source>--pdf and --csv name the same output &apos;%1&apos;</source>
        <translation>--pdf와 --csv가 같은 출력을 가리킵니다: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown paper &apos;%1&apos; (use a4 or letter)</source>
        <translation>알 수 없는 용지 &apos;%1&apos; (a4 또는 letter를 지정하십시오)</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>자세한 내용은 &apos;%1 --help&apos;를 보십시오.</translation>
    </message>
    <message>
        <source>writing %1, page %2 of %3</source>
        <translation>%1 쓰는 중, %3쪽 중 %2쪽</translation>
    </message>
    <message>
        <source>writing %1, %2 pages</source>
        <translation>%1 작성 완료, %2쪽</translation>
    </message>
    <message>
        <source>Instead of the chart, read the job files &lt;job.csv&gt; and the files after it, of one job or several, and write one order: the windows of each size summed, in catalogue order, as CSV (Product line,Type,Size,Quantity) with --csv, and as a PDF listing the jobs it covers with --pdf.</source>
        <translation>치수표 대신, 현장 파일 &lt;job.csv&gt;와 그 뒤의 파일들(한 현장 또는 여러 현장)을 읽어 발주 하나를 씁니다. 규격마다 창 수를 합해 카탈로그 순서로 --csv에 지정한 파일에는 CSV(Product line,Type,Size,Quantity)로, --pdf에 지정한 파일에는 포함한 현장을 적은 PDF로 씁니다.</translation>
    </message>
    <message>
        <source>--order goes with neither --schedule nor --fit</source>
        <translation>--order는 --schedule, --fit과 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>%1: the photo %2 cannot be decoded and is left out</source>
        <translation>%1: 사진 %2 파일을 읽을 수 없어 빼고 인쇄합니다</translation>
    </message>
    <message>
        <source>Instead of the chart, read the job file &lt;job.csv&gt; (as the job-site page exports it) and write its window schedule with --pdf, and the checked job file with --csv. A job package (job.zip, the job with its photos) prints each opening&apos;s photos beside it, and --csv writes the job file it holds. A file with problems is refused with every problem and its line, exit status 2, and nothing is written. More files of the same job may follow (a crew&apos;s, a floor each): their openings are added in turn, a mark already taken gets the next free one and an opening already there, every field alike, is left out, each said on standard error; a file of another job is refused with status 2.</source>
        <translation>치수표 대신, 현장 파일 &lt;job.csv&gt;(현장 페이지에서 내보낸 파일)를 읽어 --pdf에 지정한 파일에 창호일람표를, --csv에 지정한 파일에 확인한 현장 파일을 씁니다. 현장 압축 파일(job.zip, 사진을 함께 담은 현장)을 지정하면 개구부마다 그 사진을 옆에 인쇄하고, --csv에는 압축 파일 안의 현장 파일을 그대로 씁니다. 문제가 있는 파일은 모든 문제와 그 행을 알리고 종료 상태 2로 거부하며, 아무것도 쓰지 않습니다. 같은 현장의 파일을 이어서 더 지정할 수 있습니다(층마다 한 사람씩 잰 파일). 개구부를 차례로 더하며, 이미 쓰는 부호는 다음 빈 부호로 바꾸고 모든 항목이 같은 개구부는 빼며, 그 하나하나를 표준 오류에 알립니다. 다른 현장의 파일은 종료 상태 2로 거부합니다.</translation>
    </message>
</context>
</TS>
