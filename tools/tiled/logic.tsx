<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="logic" tilewidth="32" tileheight="32" tilecount="110" columns="10">
 <image source="logic.png" width="320" height="352"/>
 <tile id="0">
  <properties>
   <property name="meaning" value="free"/>
  </properties>
 </tile>
 <tile id="1">
  <properties>
   <property name="meaning" value="blocked"/>
  </properties>
 </tile>
</tileset>
