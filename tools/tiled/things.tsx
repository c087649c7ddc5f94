<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="things" tilewidth="32" tileheight="32" tilecount="2" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0" type="potion">
  <properties>
   <property name="thing" value="potion"/>
  </properties>
  <image width="32" height="32" source="../../data/img/items/potion.png"/>
 </tile>
 <tile id="1" type="door">
  <properties>
   <property name="thing" value="door"/>
  </properties>
  <image width="32" height="32" source="../../data/img/items/door_sealed.png"/>
 </tile>
</tileset>
