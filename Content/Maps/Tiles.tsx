<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="Tiles" tilewidth="96" tileheight="96" tilecount="504" columns="24">
 <image source="Tiles.svg" width="2304" height="2016"/>
 <tile id="17" type="wheat"><properties><property name="DodgeRate" value="0.1"/></properties></tile>
 <tile id="20" type="spring"><properties><property name="HPModifier" value="0.15"/><property name="EffectPath" value="Character/effect_heal/"/></properties></tile>
 <tile id="21" type="embers"><properties><property name="HPModifier" value="-0.15"/><property name="EffectPath" value="Character/effect_fire/"/></properties></tile>
 <tile id="22" type="fort"><properties><property name="NormalDefence" value="0.3"/><property name="MagicDefence" value="0.2"/><property name="DodgeRate" value="0.1"/></properties></tile>
 <tile id="24" type="forest"><properties><property name="NormalDefence" value="0.1"/><property name="DodgeRate" value="0.2"/></properties></tile>
 <tile id="25" type="forest"><properties><property name="NormalDefence" value="0.1"/><property name="DodgeRate" value="0.2"/></properties></tile>
 <tile id="26" type="forest"><properties><property name="NormalDefence" value="0.1"/><property name="DodgeRate" value="0.2"/></properties></tile>
 <tile id="27" type="forest"><properties><property name="NormalDefence" value="0.1"/><property name="DodgeRate" value="0.2"/></properties></tile>
 <tile id="28" type="forest"><properties><property name="NormalDefence" value="0.1"/><property name="DodgeRate" value="0.2"/></properties></tile>
 <tile id="29" type="rocks"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="30" type="rocks"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="31" type="rocks"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="32" type="snag"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="33" type="graves"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="34" type="stores"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="35" type="hay"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="36" type="well"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="37" type="tent"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="38" type="campfire"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="39" type="column"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="48" type="wall-N"><properties><property name="North" value="1"/></properties></tile>
 <tile id="49" type="wall-S"><properties><property name="South" value="1"/></properties></tile>
 <tile id="50" type="wall-W"><properties><property name="West" value="1"/></properties></tile>
 <tile id="51" type="wall-E"><properties><property name="East" value="1"/></properties></tile>
 <tile id="52" type="wall-NW"><properties><property name="North" value="1"/><property name="West" value="1"/></properties></tile>
 <tile id="53" type="wall-NE"><properties><property name="North" value="1"/><property name="East" value="1"/></properties></tile>
 <tile id="54" type="wall-SW"><properties><property name="South" value="1"/><property name="West" value="1"/></properties></tile>
 <tile id="55" type="wall-SE"><properties><property name="South" value="1"/><property name="East" value="1"/></properties></tile>
 <tile id="56" type="wall-NS"><properties><property name="North" value="1"/><property name="South" value="1"/></properties></tile>
 <tile id="57" type="wall-WE"><properties><property name="West" value="1"/><property name="East" value="1"/></properties></tile>
 <tile id="58" type="fence-N"><properties><property name="North" value="1"/></properties></tile>
 <tile id="59" type="fence-S"><properties><property name="South" value="1"/></properties></tile>
 <tile id="60" type="fence-W"><properties><property name="West" value="1"/></properties></tile>
 <tile id="61" type="fence-E"><properties><property name="East" value="1"/></properties></tile>
 <tile id="62" type="fence-NW"><properties><property name="North" value="1"/><property name="West" value="1"/></properties></tile>
 <tile id="63" type="fence-NE"><properties><property name="North" value="1"/><property name="East" value="1"/></properties></tile>
 <tile id="64" type="fence-SW"><properties><property name="South" value="1"/><property name="West" value="1"/></properties></tile>
 <tile id="65" type="fence-SE"><properties><property name="South" value="1"/><property name="East" value="1"/></properties></tile>
 <tile id="66" type="fence-NS"><properties><property name="North" value="1"/><property name="South" value="1"/></properties></tile>
 <tile id="67" type="fence-WE"><properties><property name="West" value="1"/><property name="East" value="1"/></properties></tile>
 <tile id="68" type="gate-N"><properties><property name="North" value="1"/></properties></tile>
 <tile id="69" type="gate-S"><properties><property name="South" value="1"/></properties></tile>
 <tile id="72" type="house"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="73" type="house"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="74" type="house"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="75" type="house"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="76" type="house"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="77" type="house"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="78" type="keep"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="79" type="keep"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="80" type="keep"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="81" type="tower"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="82" type="great-oak"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="83" type="great-oak"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="96" type="house"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="97" type="house"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="98" type="house"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="99" type="house"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="100" type="house"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="101" type="house"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="102" type="keep"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="103" type="keep"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="104" type="keep"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="105" type="tower"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="106" type="great-oak"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="107" type="great-oak"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="128" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="129" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="130" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="131" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="132" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="133" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="134" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="135" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="152" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="153" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="154" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="155" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="156" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="157" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="158" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="159" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="176" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="177" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="178" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="179" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="180" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="181" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="182" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="183" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="200" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="201" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="202" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="203" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="204" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="205" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="206" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="207" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="224" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="225" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="226" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="227" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="228" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="229" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="230" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="231" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="248" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="249" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="250" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="251" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="252" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="253" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="254" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="255" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="272" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="273" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="274" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="275" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="276" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="277" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="278" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="279" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="296" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="297" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="298" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="299" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="300" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="301" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="302" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="303" type="water"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="312" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="313" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="314" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="315" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="316" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="317" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="318" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="319" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="328" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="329" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="330" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="331" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="332" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="333" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="334" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="335" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="336" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="337" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="338" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="339" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="340" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="341" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="342" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="343" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="352" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="353" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="354" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="355" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="356" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="357" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="358" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="359" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="360" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="361" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="362" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="363" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="364" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="365" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="366" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="367" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="376" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="377" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="378" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="379" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="380" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="381" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="382" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="383" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="384" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="385" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="386" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="387" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="388" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="389" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="390" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="391" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="400" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="401" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="402" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="403" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="404" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="405" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="406" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="407" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="408" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="409" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="410" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="411" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="412" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="413" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="414" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="415" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="424" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="425" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="426" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="427" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="428" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="429" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="430" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="431" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="432" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="433" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="434" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="435" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="436" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="437" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="438" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="439" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="448" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="449" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="450" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="451" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="452" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="453" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="454" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="455" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="456" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="457" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="458" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="459" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="460" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="461" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="462" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="463" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="472" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="473" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="474" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="475" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="476" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="477" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="478" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="479" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="480" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="481" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="482" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="483" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="484" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="485" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="486" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="487" type="marsh"><properties><property name="HPModifier" value="-0.1"/><property name="DodgeRate" value="-0.1"/><property name="EffectPath" value="Character/effect_poison/"/></properties></tile>
 <tile id="496" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="497" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="498" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="499" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="500" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="501" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="502" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <tile id="503" type="woods"><properties><property name="Block" value="1"/></properties></tile>
 <wangsets>
  <wangset name="Road" type="mixed" tile="150">
   <wangcolor name="Road" color="#dcc38c" tile="150" probability="1"/>
   <wangtile tileid="120" wangid="0,0,1,0,1,0,0,0"/>
   <wangtile tileid="121" wangid="0,0,0,0,0,0,1,0"/>
   <wangtile tileid="122" wangid="0,0,1,0,0,0,0,0"/>
   <wangtile tileid="123" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="124" wangid="0,0,0,0,1,0,1,0"/>
   <wangtile tileid="125" wangid="0,0,1,1,1,0,0,0"/>
   <wangtile tileid="126" wangid="0,0,1,1,1,1,1,0"/>
   <wangtile tileid="127" wangid="0,0,0,0,1,1,1,0"/>
   <wangtile tileid="144" wangid="1,0,1,1,1,0,0,0"/>
   <wangtile tileid="145" wangid="0,0,1,1,1,1,1,0"/>
   <wangtile tileid="146" wangid="0,0,1,0,1,1,1,0"/>
   <wangtile tileid="147" wangid="0,0,1,0,1,0,1,0"/>
   <wangtile tileid="148" wangid="1,0,1,0,0,0,1,0"/>
   <wangtile tileid="149" wangid="1,1,1,1,1,0,1,0"/>
   <wangtile tileid="150" wangid="1,1,1,1,1,1,1,1"/>
   <wangtile tileid="151" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="168" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="169" wangid="1,1,1,0,1,1,1,1"/>
   <wangtile tileid="170" wangid="1,0,1,1,1,0,1,1"/>
   <wangtile tileid="171" wangid="1,0,0,0,1,1,1,0"/>
   <wangtile tileid="172" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="173" wangid="1,1,1,0,1,0,0,0"/>
   <wangtile tileid="174" wangid="1,1,1,0,1,0,1,1"/>
   <wangtile tileid="175" wangid="1,0,0,0,1,0,1,1"/>
   <wangtile tileid="192" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="193" wangid="1,0,1,0,1,1,1,1"/>
   <wangtile tileid="194" wangid="1,1,1,0,1,0,1,0"/>
   <wangtile tileid="195" wangid="1,0,0,0,0,0,1,1"/>
   <wangtile tileid="196" wangid="1,0,1,0,1,0,0,0"/>
   <wangtile tileid="197" wangid="1,0,0,0,1,0,1,0"/>
   <wangtile tileid="198" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="199" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="216" wangid="1,1,1,0,0,0,0,0"/>
   <wangtile tileid="217" wangid="1,0,1,0,1,0,1,1"/>
   <wangtile tileid="218" wangid="1,0,1,0,1,0,1,0"/>
   <wangtile tileid="219" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="220" wangid="1,0,1,1,1,0,1,0"/>
   <wangtile tileid="221" wangid="1,0,1,1,1,1,1,0"/>
   <wangtile tileid="222" wangid="1,0,1,0,1,1,1,0"/>
   <wangtile tileid="223" wangid="1,0,0,0,0,0,1,0"/>
   <wangtile tileid="240" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="241" wangid="1,0,1,1,1,0,0,0"/>
   <wangtile tileid="242" wangid="1,0,1,0,1,1,1,0"/>
   <wangtile tileid="243" wangid="0,0,1,1,1,0,1,0"/>
   <wangtile tileid="244" wangid="1,1,1,1,1,1,1,0"/>
   <wangtile tileid="245" wangid="1,1,1,1,1,1,1,1"/>
   <wangtile tileid="246" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="264" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="265" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="266" wangid="1,0,1,1,1,1,1,1"/>
   <wangtile tileid="267" wangid="1,1,1,0,1,1,1,0"/>
   <wangtile tileid="268" wangid="1,1,1,1,1,0,1,1"/>
   <wangtile tileid="269" wangid="1,1,1,1,1,1,1,1"/>
   <wangtile tileid="270" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="271" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="288" wangid="1,0,1,0,0,0,0,0"/>
   <wangtile tileid="289" wangid="1,1,1,0,0,0,1,0"/>
   <wangtile tileid="290" wangid="1,1,1,0,0,0,1,1"/>
   <wangtile tileid="291" wangid="1,0,1,0,0,0,1,1"/>
   <wangtile tileid="292" wangid="1,1,1,0,0,0,1,0"/>
   <wangtile tileid="293" wangid="1,1,1,0,0,0,1,1"/>
   <wangtile tileid="294" wangid="1,0,0,0,0,0,1,1"/>
   <wangtile tileid="295" wangid="1,0,0,0,0,0,0,0"/>
  </wangset>
  <wangset name="Water" type="mixed" tile="158">
   <wangcolor name="Water" color="#4f9bc4" tile="158" probability="1"/>
   <wangtile tileid="128" wangid="0,0,1,0,1,0,0,0"/>
   <wangtile tileid="129" wangid="0,0,0,0,0,0,1,0"/>
   <wangtile tileid="130" wangid="0,0,1,0,0,0,0,0"/>
   <wangtile tileid="131" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="132" wangid="0,0,0,0,1,0,1,0"/>
   <wangtile tileid="133" wangid="0,0,1,1,1,0,0,0"/>
   <wangtile tileid="134" wangid="0,0,1,1,1,1,1,0"/>
   <wangtile tileid="135" wangid="0,0,0,0,1,1,1,0"/>
   <wangtile tileid="152" wangid="1,0,1,1,1,0,0,0"/>
   <wangtile tileid="153" wangid="0,0,1,1,1,1,1,0"/>
   <wangtile tileid="154" wangid="0,0,1,0,1,1,1,0"/>
   <wangtile tileid="155" wangid="0,0,1,0,1,0,1,0"/>
   <wangtile tileid="156" wangid="1,0,1,0,0,0,1,0"/>
   <wangtile tileid="157" wangid="1,1,1,1,1,0,1,0"/>
   <wangtile tileid="158" wangid="1,1,1,1,1,1,1,1"/>
   <wangtile tileid="159" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="176" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="177" wangid="1,1,1,0,1,1,1,1"/>
   <wangtile tileid="178" wangid="1,0,1,1,1,0,1,1"/>
   <wangtile tileid="179" wangid="1,0,0,0,1,1,1,0"/>
   <wangtile tileid="180" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="181" wangid="1,1,1,0,1,0,0,0"/>
   <wangtile tileid="182" wangid="1,1,1,0,1,0,1,1"/>
   <wangtile tileid="183" wangid="1,0,0,0,1,0,1,1"/>
   <wangtile tileid="200" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="201" wangid="1,0,1,0,1,1,1,1"/>
   <wangtile tileid="202" wangid="1,1,1,0,1,0,1,0"/>
   <wangtile tileid="203" wangid="1,0,0,0,0,0,1,1"/>
   <wangtile tileid="204" wangid="1,0,1,0,1,0,0,0"/>
   <wangtile tileid="205" wangid="1,0,0,0,1,0,1,0"/>
   <wangtile tileid="206" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="207" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="224" wangid="1,1,1,0,0,0,0,0"/>
   <wangtile tileid="225" wangid="1,0,1,0,1,0,1,1"/>
   <wangtile tileid="226" wangid="1,0,1,0,1,0,1,0"/>
   <wangtile tileid="227" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="228" wangid="1,0,1,1,1,0,1,0"/>
   <wangtile tileid="229" wangid="1,0,1,1,1,1,1,0"/>
   <wangtile tileid="230" wangid="1,0,1,0,1,1,1,0"/>
   <wangtile tileid="231" wangid="1,0,0,0,0,0,1,0"/>
   <wangtile tileid="248" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="249" wangid="1,0,1,1,1,0,0,0"/>
   <wangtile tileid="250" wangid="1,0,1,0,1,1,1,0"/>
   <wangtile tileid="251" wangid="0,0,1,1,1,0,1,0"/>
   <wangtile tileid="252" wangid="1,1,1,1,1,1,1,0"/>
   <wangtile tileid="253" wangid="1,1,1,1,1,1,1,1"/>
   <wangtile tileid="254" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="272" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="273" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="274" wangid="1,0,1,1,1,1,1,1"/>
   <wangtile tileid="275" wangid="1,1,1,0,1,1,1,0"/>
   <wangtile tileid="276" wangid="1,1,1,1,1,0,1,1"/>
   <wangtile tileid="277" wangid="1,1,1,1,1,1,1,1"/>
   <wangtile tileid="278" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="279" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="296" wangid="1,0,1,0,0,0,0,0"/>
   <wangtile tileid="297" wangid="1,1,1,0,0,0,1,0"/>
   <wangtile tileid="298" wangid="1,1,1,0,0,0,1,1"/>
   <wangtile tileid="299" wangid="1,0,1,0,0,0,1,1"/>
   <wangtile tileid="300" wangid="1,1,1,0,0,0,1,0"/>
   <wangtile tileid="301" wangid="1,1,1,0,0,0,1,1"/>
   <wangtile tileid="302" wangid="1,0,0,0,0,0,1,1"/>
   <wangtile tileid="303" wangid="1,0,0,0,0,0,0,0"/>
  </wangset>
  <wangset name="Paving" type="mixed" tile="166">
   <wangcolor name="Paving" color="#b9b0a6" tile="166" probability="1"/>
   <wangtile tileid="136" wangid="0,0,1,0,1,0,0,0"/>
   <wangtile tileid="137" wangid="0,0,0,0,0,0,1,0"/>
   <wangtile tileid="138" wangid="0,0,1,0,0,0,0,0"/>
   <wangtile tileid="139" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="140" wangid="0,0,0,0,1,0,1,0"/>
   <wangtile tileid="141" wangid="0,0,1,1,1,0,0,0"/>
   <wangtile tileid="142" wangid="0,0,1,1,1,1,1,0"/>
   <wangtile tileid="143" wangid="0,0,0,0,1,1,1,0"/>
   <wangtile tileid="160" wangid="1,0,1,1,1,0,0,0"/>
   <wangtile tileid="161" wangid="0,0,1,1,1,1,1,0"/>
   <wangtile tileid="162" wangid="0,0,1,0,1,1,1,0"/>
   <wangtile tileid="163" wangid="0,0,1,0,1,0,1,0"/>
   <wangtile tileid="164" wangid="1,0,1,0,0,0,1,0"/>
   <wangtile tileid="165" wangid="1,1,1,1,1,0,1,0"/>
   <wangtile tileid="166" wangid="1,1,1,1,1,1,1,1"/>
   <wangtile tileid="167" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="184" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="185" wangid="1,1,1,0,1,1,1,1"/>
   <wangtile tileid="186" wangid="1,0,1,1,1,0,1,1"/>
   <wangtile tileid="187" wangid="1,0,0,0,1,1,1,0"/>
   <wangtile tileid="188" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="189" wangid="1,1,1,0,1,0,0,0"/>
   <wangtile tileid="190" wangid="1,1,1,0,1,0,1,1"/>
   <wangtile tileid="191" wangid="1,0,0,0,1,0,1,1"/>
   <wangtile tileid="208" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="209" wangid="1,0,1,0,1,1,1,1"/>
   <wangtile tileid="210" wangid="1,1,1,0,1,0,1,0"/>
   <wangtile tileid="211" wangid="1,0,0,0,0,0,1,1"/>
   <wangtile tileid="212" wangid="1,0,1,0,1,0,0,0"/>
   <wangtile tileid="213" wangid="1,0,0,0,1,0,1,0"/>
   <wangtile tileid="214" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="215" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="232" wangid="1,1,1,0,0,0,0,0"/>
   <wangtile tileid="233" wangid="1,0,1,0,1,0,1,1"/>
   <wangtile tileid="234" wangid="1,0,1,0,1,0,1,0"/>
   <wangtile tileid="235" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="236" wangid="1,0,1,1,1,0,1,0"/>
   <wangtile tileid="237" wangid="1,0,1,1,1,1,1,0"/>
   <wangtile tileid="238" wangid="1,0,1,0,1,1,1,0"/>
   <wangtile tileid="239" wangid="1,0,0,0,0,0,1,0"/>
   <wangtile tileid="256" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="257" wangid="1,0,1,1,1,0,0,0"/>
   <wangtile tileid="258" wangid="1,0,1,0,1,1,1,0"/>
   <wangtile tileid="259" wangid="0,0,1,1,1,0,1,0"/>
   <wangtile tileid="260" wangid="1,1,1,1,1,1,1,0"/>
   <wangtile tileid="261" wangid="1,1,1,1,1,1,1,1"/>
   <wangtile tileid="262" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="280" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="281" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="282" wangid="1,0,1,1,1,1,1,1"/>
   <wangtile tileid="283" wangid="1,1,1,0,1,1,1,0"/>
   <wangtile tileid="284" wangid="1,1,1,1,1,0,1,1"/>
   <wangtile tileid="285" wangid="1,1,1,1,1,1,1,1"/>
   <wangtile tileid="286" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="287" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="304" wangid="1,0,1,0,0,0,0,0"/>
   <wangtile tileid="305" wangid="1,1,1,0,0,0,1,0"/>
   <wangtile tileid="306" wangid="1,1,1,0,0,0,1,1"/>
   <wangtile tileid="307" wangid="1,0,1,0,0,0,1,1"/>
   <wangtile tileid="308" wangid="1,1,1,0,0,0,1,0"/>
   <wangtile tileid="309" wangid="1,1,1,0,0,0,1,1"/>
   <wangtile tileid="310" wangid="1,0,0,0,0,0,1,1"/>
   <wangtile tileid="311" wangid="1,0,0,0,0,0,0,0"/>
  </wangset>
  <wangset name="Marsh" type="mixed" tile="342">
   <wangcolor name="Marsh" color="#654580" tile="342" probability="1"/>
   <wangtile tileid="312" wangid="0,0,1,0,1,0,0,0"/>
   <wangtile tileid="313" wangid="0,0,0,0,0,0,1,0"/>
   <wangtile tileid="314" wangid="0,0,1,0,0,0,0,0"/>
   <wangtile tileid="315" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="316" wangid="0,0,0,0,1,0,1,0"/>
   <wangtile tileid="317" wangid="0,0,1,1,1,0,0,0"/>
   <wangtile tileid="318" wangid="0,0,1,1,1,1,1,0"/>
   <wangtile tileid="319" wangid="0,0,0,0,1,1,1,0"/>
   <wangtile tileid="336" wangid="1,0,1,1,1,0,0,0"/>
   <wangtile tileid="337" wangid="0,0,1,1,1,1,1,0"/>
   <wangtile tileid="338" wangid="0,0,1,0,1,1,1,0"/>
   <wangtile tileid="339" wangid="0,0,1,0,1,0,1,0"/>
   <wangtile tileid="340" wangid="1,0,1,0,0,0,1,0"/>
   <wangtile tileid="341" wangid="1,1,1,1,1,0,1,0"/>
   <wangtile tileid="342" wangid="1,1,1,1,1,1,1,1"/>
   <wangtile tileid="343" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="360" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="361" wangid="1,1,1,0,1,1,1,1"/>
   <wangtile tileid="362" wangid="1,0,1,1,1,0,1,1"/>
   <wangtile tileid="363" wangid="1,0,0,0,1,1,1,0"/>
   <wangtile tileid="364" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="365" wangid="1,1,1,0,1,0,0,0"/>
   <wangtile tileid="366" wangid="1,1,1,0,1,0,1,1"/>
   <wangtile tileid="367" wangid="1,0,0,0,1,0,1,1"/>
   <wangtile tileid="384" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="385" wangid="1,0,1,0,1,1,1,1"/>
   <wangtile tileid="386" wangid="1,1,1,0,1,0,1,0"/>
   <wangtile tileid="387" wangid="1,0,0,0,0,0,1,1"/>
   <wangtile tileid="388" wangid="1,0,1,0,1,0,0,0"/>
   <wangtile tileid="389" wangid="1,0,0,0,1,0,1,0"/>
   <wangtile tileid="390" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="391" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="408" wangid="1,1,1,0,0,0,0,0"/>
   <wangtile tileid="409" wangid="1,0,1,0,1,0,1,1"/>
   <wangtile tileid="410" wangid="1,0,1,0,1,0,1,0"/>
   <wangtile tileid="411" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="412" wangid="1,0,1,1,1,0,1,0"/>
   <wangtile tileid="413" wangid="1,0,1,1,1,1,1,0"/>
   <wangtile tileid="414" wangid="1,0,1,0,1,1,1,0"/>
   <wangtile tileid="415" wangid="1,0,0,0,0,0,1,0"/>
   <wangtile tileid="432" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="433" wangid="1,0,1,1,1,0,0,0"/>
   <wangtile tileid="434" wangid="1,0,1,0,1,1,1,0"/>
   <wangtile tileid="435" wangid="0,0,1,1,1,0,1,0"/>
   <wangtile tileid="436" wangid="1,1,1,1,1,1,1,0"/>
   <wangtile tileid="437" wangid="1,1,1,1,1,1,1,1"/>
   <wangtile tileid="438" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="456" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="457" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="458" wangid="1,0,1,1,1,1,1,1"/>
   <wangtile tileid="459" wangid="1,1,1,0,1,1,1,0"/>
   <wangtile tileid="460" wangid="1,1,1,1,1,0,1,1"/>
   <wangtile tileid="461" wangid="1,1,1,1,1,1,1,1"/>
   <wangtile tileid="462" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="463" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="480" wangid="1,0,1,0,0,0,0,0"/>
   <wangtile tileid="481" wangid="1,1,1,0,0,0,1,0"/>
   <wangtile tileid="482" wangid="1,1,1,0,0,0,1,1"/>
   <wangtile tileid="483" wangid="1,0,1,0,0,0,1,1"/>
   <wangtile tileid="484" wangid="1,1,1,0,0,0,1,0"/>
   <wangtile tileid="485" wangid="1,1,1,0,0,0,1,1"/>
   <wangtile tileid="486" wangid="1,0,0,0,0,0,1,1"/>
   <wangtile tileid="487" wangid="1,0,0,0,0,0,0,0"/>
  </wangset>
  <wangset name="Shade" type="mixed" tile="350">
   <wangcolor name="Shade" color="#6fa051" tile="350" probability="1"/>
   <wangtile tileid="320" wangid="0,0,1,0,1,0,0,0"/>
   <wangtile tileid="321" wangid="0,0,0,0,0,0,1,0"/>
   <wangtile tileid="322" wangid="0,0,1,0,0,0,0,0"/>
   <wangtile tileid="323" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="324" wangid="0,0,0,0,1,0,1,0"/>
   <wangtile tileid="325" wangid="0,0,1,1,1,0,0,0"/>
   <wangtile tileid="326" wangid="0,0,1,1,1,1,1,0"/>
   <wangtile tileid="327" wangid="0,0,0,0,1,1,1,0"/>
   <wangtile tileid="344" wangid="1,0,1,1,1,0,0,0"/>
   <wangtile tileid="345" wangid="0,0,1,1,1,1,1,0"/>
   <wangtile tileid="346" wangid="0,0,1,0,1,1,1,0"/>
   <wangtile tileid="347" wangid="0,0,1,0,1,0,1,0"/>
   <wangtile tileid="348" wangid="1,0,1,0,0,0,1,0"/>
   <wangtile tileid="349" wangid="1,1,1,1,1,0,1,0"/>
   <wangtile tileid="350" wangid="1,1,1,1,1,1,1,1"/>
   <wangtile tileid="351" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="368" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="369" wangid="1,1,1,0,1,1,1,1"/>
   <wangtile tileid="370" wangid="1,0,1,1,1,0,1,1"/>
   <wangtile tileid="371" wangid="1,0,0,0,1,1,1,0"/>
   <wangtile tileid="372" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="373" wangid="1,1,1,0,1,0,0,0"/>
   <wangtile tileid="374" wangid="1,1,1,0,1,0,1,1"/>
   <wangtile tileid="375" wangid="1,0,0,0,1,0,1,1"/>
   <wangtile tileid="392" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="393" wangid="1,0,1,0,1,1,1,1"/>
   <wangtile tileid="394" wangid="1,1,1,0,1,0,1,0"/>
   <wangtile tileid="395" wangid="1,0,0,0,0,0,1,1"/>
   <wangtile tileid="396" wangid="1,0,1,0,1,0,0,0"/>
   <wangtile tileid="397" wangid="1,0,0,0,1,0,1,0"/>
   <wangtile tileid="398" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="399" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="416" wangid="1,1,1,0,0,0,0,0"/>
   <wangtile tileid="417" wangid="1,0,1,0,1,0,1,1"/>
   <wangtile tileid="418" wangid="1,0,1,0,1,0,1,0"/>
   <wangtile tileid="419" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="420" wangid="1,0,1,1,1,0,1,0"/>
   <wangtile tileid="421" wangid="1,0,1,1,1,1,1,0"/>
   <wangtile tileid="422" wangid="1,0,1,0,1,1,1,0"/>
   <wangtile tileid="423" wangid="1,0,0,0,0,0,1,0"/>
   <wangtile tileid="440" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="441" wangid="1,0,1,1,1,0,0,0"/>
   <wangtile tileid="442" wangid="1,0,1,0,1,1,1,0"/>
   <wangtile tileid="443" wangid="0,0,1,1,1,0,1,0"/>
   <wangtile tileid="444" wangid="1,1,1,1,1,1,1,0"/>
   <wangtile tileid="445" wangid="1,1,1,1,1,1,1,1"/>
   <wangtile tileid="446" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="464" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="465" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="466" wangid="1,0,1,1,1,1,1,1"/>
   <wangtile tileid="467" wangid="1,1,1,0,1,1,1,0"/>
   <wangtile tileid="468" wangid="1,1,1,1,1,0,1,1"/>
   <wangtile tileid="469" wangid="1,1,1,1,1,1,1,1"/>
   <wangtile tileid="470" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="471" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="488" wangid="1,0,1,0,0,0,0,0"/>
   <wangtile tileid="489" wangid="1,1,1,0,0,0,1,0"/>
   <wangtile tileid="490" wangid="1,1,1,0,0,0,1,1"/>
   <wangtile tileid="491" wangid="1,0,1,0,0,0,1,1"/>
   <wangtile tileid="492" wangid="1,1,1,0,0,0,1,0"/>
   <wangtile tileid="493" wangid="1,1,1,0,0,0,1,1"/>
   <wangtile tileid="494" wangid="1,0,0,0,0,0,1,1"/>
   <wangtile tileid="495" wangid="1,0,0,0,0,0,0,0"/>
  </wangset>
  <wangset name="Woods" type="mixed" tile="358">
   <wangcolor name="Woods" color="#2f6a55" tile="358" probability="1"/>
   <wangtile tileid="328" wangid="0,0,1,0,1,0,0,0"/>
   <wangtile tileid="329" wangid="0,0,0,0,0,0,1,0"/>
   <wangtile tileid="330" wangid="0,0,1,0,0,0,0,0"/>
   <wangtile tileid="331" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="332" wangid="0,0,0,0,1,0,1,0"/>
   <wangtile tileid="333" wangid="0,0,1,1,1,0,0,0"/>
   <wangtile tileid="334" wangid="0,0,1,1,1,1,1,0"/>
   <wangtile tileid="335" wangid="0,0,0,0,1,1,1,0"/>
   <wangtile tileid="352" wangid="1,0,1,1,1,0,0,0"/>
   <wangtile tileid="353" wangid="0,0,1,1,1,1,1,0"/>
   <wangtile tileid="354" wangid="0,0,1,0,1,1,1,0"/>
   <wangtile tileid="355" wangid="0,0,1,0,1,0,1,0"/>
   <wangtile tileid="356" wangid="1,0,1,0,0,0,1,0"/>
   <wangtile tileid="357" wangid="1,1,1,1,1,0,1,0"/>
   <wangtile tileid="358" wangid="1,1,1,1,1,1,1,1"/>
   <wangtile tileid="359" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="376" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="377" wangid="1,1,1,0,1,1,1,1"/>
   <wangtile tileid="378" wangid="1,0,1,1,1,0,1,1"/>
   <wangtile tileid="379" wangid="1,0,0,0,1,1,1,0"/>
   <wangtile tileid="380" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="381" wangid="1,1,1,0,1,0,0,0"/>
   <wangtile tileid="382" wangid="1,1,1,0,1,0,1,1"/>
   <wangtile tileid="383" wangid="1,0,0,0,1,0,1,1"/>
   <wangtile tileid="400" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="401" wangid="1,0,1,0,1,1,1,1"/>
   <wangtile tileid="402" wangid="1,1,1,0,1,0,1,0"/>
   <wangtile tileid="403" wangid="1,0,0,0,0,0,1,1"/>
   <wangtile tileid="404" wangid="1,0,1,0,1,0,0,0"/>
   <wangtile tileid="405" wangid="1,0,0,0,1,0,1,0"/>
   <wangtile tileid="406" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="407" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="424" wangid="1,1,1,0,0,0,0,0"/>
   <wangtile tileid="425" wangid="1,0,1,0,1,0,1,1"/>
   <wangtile tileid="426" wangid="1,0,1,0,1,0,1,0"/>
   <wangtile tileid="427" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="428" wangid="1,0,1,1,1,0,1,0"/>
   <wangtile tileid="429" wangid="1,0,1,1,1,1,1,0"/>
   <wangtile tileid="430" wangid="1,0,1,0,1,1,1,0"/>
   <wangtile tileid="431" wangid="1,0,0,0,0,0,1,0"/>
   <wangtile tileid="448" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="449" wangid="1,0,1,1,1,0,0,0"/>
   <wangtile tileid="450" wangid="1,0,1,0,1,1,1,0"/>
   <wangtile tileid="451" wangid="0,0,1,1,1,0,1,0"/>
   <wangtile tileid="452" wangid="1,1,1,1,1,1,1,0"/>
   <wangtile tileid="453" wangid="1,1,1,1,1,1,1,1"/>
   <wangtile tileid="454" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="472" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="473" wangid="1,1,1,1,1,0,0,0"/>
   <wangtile tileid="474" wangid="1,0,1,1,1,1,1,1"/>
   <wangtile tileid="475" wangid="1,1,1,0,1,1,1,0"/>
   <wangtile tileid="476" wangid="1,1,1,1,1,0,1,1"/>
   <wangtile tileid="477" wangid="1,1,1,1,1,1,1,1"/>
   <wangtile tileid="478" wangid="1,0,0,0,1,1,1,1"/>
   <wangtile tileid="479" wangid="0,0,0,0,1,0,0,0"/>
   <wangtile tileid="496" wangid="1,0,1,0,0,0,0,0"/>
   <wangtile tileid="497" wangid="1,1,1,0,0,0,1,0"/>
   <wangtile tileid="498" wangid="1,1,1,0,0,0,1,1"/>
   <wangtile tileid="499" wangid="1,0,1,0,0,0,1,1"/>
   <wangtile tileid="500" wangid="1,1,1,0,0,0,1,0"/>
   <wangtile tileid="501" wangid="1,1,1,0,0,0,1,1"/>
   <wangtile tileid="502" wangid="1,0,0,0,0,0,1,1"/>
   <wangtile tileid="503" wangid="1,0,0,0,0,0,0,0"/>
  </wangset>
 </wangsets>
</tileset>
