<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>THeaderForm</name>
    <message>
        <source>COMPANY</source>
        <translation>브랜드</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>규격</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Douglas Fir</source>
        <translation>더글라스퍼</translation>
    </message>
    <message>
        <source>Hem Fir</source>
        <translation>헴퍼</translation>
    </message>
    <message>
        <source>Spruce Pine Fir</source>
        <translation>SPF</translation>
    </message>
    <message>
        <source>Red Cedar</source>
        <translation>레드시더</translation>
    </message>
    <message>
        <source>White Oak</source>
        <translation>화이트오크</translation>
    </message>
    <message>
        <source>EngelmannSpruce</source>
        <translation>엥겔만 스프루스</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Window picture</source>
        <translation>창호 사진</translation>
    </message>
    <message>
        <source>Notes</source>
        <extracomment>The feature notes&apos; box (on the start screen: the vendor&apos;s address).</extracomment>
        <translation>특징·연락처</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>ROUGH OPENING SIZE</source>
        <translation>개구부 치수</translation>
    </message>
    <message>
        <source>Size drawing</source>
        <translation>치수 도면</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The button that looks up the rough opening of the chosen size.</extracomment>
        <translation>조회</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>Feet</source>
        <extracomment>The unit button that shows the rough opening in feet and inches.</extracomment>
        <translation>피트</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>프로그램 정보</translation>
    </message>
</context>
</TS>
