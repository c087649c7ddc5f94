<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="quendrath" tilewidth="32" tileheight="32" tilecount="14" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="1">
  <properties>
   <property name="name" value="grass"/>
   <property name="layer" value="base"/>
  </properties>
  <image width="32" height="32" source="../../data/img/texture/1.png"/>
 </tile>
 <tile id="2">
  <properties>
   <property name="name" value="dirt path"/>
   <property name="layer" value="base"/>
  </properties>
  <image width="32" height="32" source="../../data/img/texture/2.png"/>
 </tile>
 <tile id="3">
  <properties>
   <property name="name" value="flagstones"/>
   <property name="layer" value="base"/>
  </properties>
  <image width="32" height="32" source="../../data/img/texture/3.png"/>
 </tile>
 <tile id="4">
  <properties>
   <property name="name" value="water"/>
   <property name="layer" value="base"/>
  </properties>
  <image width="32" height="32" source="../../data/img/texture/4.png"/>
 </tile>
 <tile id="5">
  <properties>
   <property name="name" value="sand"/>
   <property name="layer" value="base"/>
  </properties>
  <image width="32" height="32" source="../../data/img/texture/5.png"/>
 </tile>
 <tile id="6">
  <properties>
   <property name="name" value="bridge"/>
   <property name="layer" value="base"/>
  </properties>
  <image width="32" height="32" source="../../data/img/texture/6.png"/>
 </tile>
 <tile id="7">
  <properties>
   <property name="name" value="forest floor"/>
   <property name="layer" value="base"/>
  </properties>
  <image width="32" height="32" source="../../data/img/texture/7.png"/>
 </tile>
 <tile id="8">
  <properties>
   <property name="name" value="tree"/>
   <property name="layer" value="detail"/>
  </properties>
  <image width="32" height="32" source="../../data/img/texture/8.png"/>
 </tile>
 <tile id="9">
  <properties>
   <property name="name" value="bush"/>
   <property name="layer" value="detail"/>
  </properties>
  <image width="32" height="32" source="../../data/img/texture/9.png"/>
 </tile>
 <tile id="10">
  <properties>
   <property name="name" value="rocks"/>
   <property name="layer" value="detail"/>
  </properties>
  <image width="32" height="32" source="../../data/img/texture/10.png"/>
 </tile>
 <tile id="11">
  <properties>
   <property name="name" value="flowers"/>
   <property name="layer" value="detail"/>
  </properties>
  <image width="32" height="32" source="../../data/img/texture/11.png"/>
 </tile>
 <tile id="12">
  <properties>
   <property name="name" value="ruin pillar"/>
   <property name="layer" value="detail"/>
  </properties>
  <image width="32" height="32" source="../../data/img/texture/12.png"/>
 </tile>
 <tile id="13">
  <properties>
   <property name="name" value="wall"/>
   <property name="layer" value="detail"/>
  </properties>
  <image width="32" height="32" source="../../data/img/texture/13.png"/>
 </tile>
 <tile id="14">
  <properties>
   <property name="name" value="portal rune"/>
   <property name="layer" value="detail"/>
  </properties>
  <image width="32" height="32" source="../../data/img/texture/14.png"/>
 </tile>
</tileset>
