// The profile data that every report and query screen shares: the period
// kinds of the period frame and the routine numbers of the screen.
#include "reports/common/relatorio_perfil.h"

namespace korv {

// The table is built on the first call and lives until the program ends, so references and
// pointers to its rows stay valid. Rows are filled by position: a field inserted in the middle of
// TipoPeriodo shifts the values here.
const QVector<TipoPeriodo> &tiposPeriodo() {
    using F = TipoPeriodo::Forma;
    using V = TipoPeriodo::Validador;
    const QString data = QStringLiteral("##/##/####"), dataVazia = QStringLiteral("__/__/____");
    const QString informeData = QStringLiteral("FAVOR INFORMAR A DATA A SER PESQUISADO");
    const QString informeDiaMes = QStringLiteral("FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO");
    const QString informeAno = QStringLiteral("FAVOR INFORMAR O ANO");
    // The first text of a row is the key that tipoPeriodoDe() compares. In masked rows the empty
    // text is the mask with each # turned into an underscore, "##/##" giving "__/__", and the two
    // must change together. SubAno rows have no mask and end with their number of parts: 2 for
    // SEMESTRE offers "1" and "2".
    static const QVector<TipoPeriodo> t = {
        {QStringLiteral("DIA/MES/ANO"), F::Dia, QStringLiteral("DATA(DIA)"), data, dataVazia, informeData, {}, V::Data},
        {QStringLiteral("APOS A DATA"), F::Caixa, QStringLiteral("DATA > QUE"), data, dataVazia, informeData, {}, V::Data},
        {QStringLiteral("ANTES DA DATA"), F::Caixa, QStringLiteral("DATA < QUE"), data, dataVazia, informeData, {},
         V::Data},
        {QStringLiteral("PARTIR DATA"), F::Caixa, QStringLiteral("DATA <= QUE"), data, dataVazia, informeData, {},
         V::Data},
        {QStringLiteral("PARTIR ANTES DATA"), F::Caixa, QStringLiteral("DATA >= QUE"), data, dataVazia, informeData, {},
         V::Data},
        {QStringLiteral("DIA/MES"), F::Caixa, QStringLiteral("DIA/MES"), QStringLiteral("##/##"), QStringLiteral("__/__"),
         informeDiaMes, {}, V::DiaMes},
        {QStringLiteral("DIA/ANO"), F::Caixa, QStringLiteral("DIA/ANO)"), QStringLiteral("##/####"),
         QStringLiteral("__/____"), informeDiaMes, {}, V::DiaAno},
        {QStringLiteral("DIA"), F::Caixa, QStringLiteral("DIA"), QStringLiteral("##"), QStringLiteral("__"),
         QStringLiteral("FAVOR INFORMAR O DIA A SER PESQUISADO"), {}, V::Nenhum},
        {QStringLiteral("MES/ANO"), F::MesAno, QStringLiteral("MES/ANO"), QStringLiteral("##/####"),
         QStringLiteral("__/____"), QStringLiteral("FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO"), {}, V::MesAno},
        {QStringLiteral("ANO"), F::Caixa, QStringLiteral("ANO"), QStringLiteral("####"), QStringLiteral("____"),
         QStringLiteral("FAVOR INFORMAR O ANO DA PESQUISA"), {}, V::Ano},
        {QStringLiteral("BIMESTRE"), F::SubAno, QStringLiteral("BIMESTRE"), {}, {},
         QStringLiteral("FAVOR INFORMAR O BIMESTRE"), informeAno, V::Nenhum, 4},
        {QStringLiteral("TRIMESTRE"), F::SubAno, QStringLiteral("TRIMESTRE"), {}, {},
         QStringLiteral("FAVOR INFORMAR O TRIMESTRE"), informeAno, V::Nenhum, 3},
        {QStringLiteral("SEMESTRE"), F::SubAno, QStringLiteral("SEMESTRE"), {}, {},
         QStringLiteral("FAVOR INFORMAR O SEMESTRE"), informeAno, V::Nenhum, 2},
        {QStringLiteral("PERIODO"), F::Intervalo, QString(), data, dataVazia,
         QStringLiteral("FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO"),
         QStringLiteral("FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO"), V::Data},
    };
    return t;
}

// The match is exact, including case, so "dia" finds nothing and the caller must check for null.
// The loop variable has to remain a reference: the address of a copy would dangle after the
// return.
const TipoPeriodo *tipoPeriodoDe(const QString &texto) {
    for (const TipoPeriodo &t : tiposPeriodo())
        if (t.texto == texto) return &t;
    return nullptr;
}

// The look-ups are dereferenced unchecked, so these three texts must exist in tiposPeriodo(). The
// rows are copied, so compare kinds by texto, not by address.
const QVector<TipoPeriodo> &periodosPadrao() {
    static const QVector<TipoPeriodo> p = {*tipoPeriodoDe(QStringLiteral("DIA/MES/ANO")),
                                           *tipoPeriodoDe(QStringLiteral("MES/ANO")),
                                           *tipoPeriodoDe(QStringLiteral("PERIODO"))};
    return p;
}

// Starts from the FormaPesquisa defaults and replaces only what differs. Both frames move down 240
// twips, which keeps the gap between them: 2760 + 975 = 3735, and the options start at 3840. They
// end at 5175, inside the 5295 high search frame.
FormaPesquisa formaConsulta() {
    FormaPesquisa f;
    f.datas = {120, 2760, 6135, 975};
    f.relatorio = {120, 3840, 6135, 1335};
    f.alturaFiltrar = 255;
    return f;
}

// PerfilRelatorio::local() pads these numbers and puts them after the prefix: with "S720" and 3
// digits, CONSISTE gives "S720007". LIMPAR_CAMPOS and LBLMSETSERV_Click share 3, so a code alone
// does not tell them apart. Form_Load is left out on purpose of that method, which gives it an
// empty code unless a profile adds one. The hash is returned by value, so a profile can alter its
// own.
QHash<QString, int> rotinasPadrao() {
    return {{QStringLiteral("IDENTIFICAR_FORMULARIO"), 1}, {QStringLiteral("INICIAR_TELA"), 2},
            {QStringLiteral("LIMPAR_CAMPOS"), 3},          {QStringLiteral("LBLMSETSERV_Click"), 3},
            {QStringLiteral("PREPARAR_RELATORIO"), 4},     {QStringLiteral("MOSTRAR_BOTOES"), 5},
            {QStringLiteral("MOSTRAR_OBJETOS"), 6},        {QStringLiteral("CONSISTE"), 7},
            {QStringLiteral("BTPESQUISAR_Click"), 8},      {QStringLiteral("CMBFILTRO_Click"), 14},
            {QStringLiteral("CMBORDENAR_Click"), 34},      {QStringLiteral("BTCANCELAR_Click"), 39},
            {QStringLiteral("BtImp_Click"), 40},           {QStringLiteral("IMPRESSAO"), 41},
            {QStringLiteral("BtSair_Click"), 42},          {QStringLiteral("CMBOPCAO_Click"), 44},
            {QStringLiteral("CMBDATA_Click"), 104},        {QStringLiteral("LBLTIPORS_Click"), 111},
            {QStringLiteral("CMBRAZAOSOCIAL_Click"), 112}, {QStringLiteral("LBLRAZAOSOCIAL_Click"), 113},
            {QStringLiteral("CMBSEL_Click"), 124},         {QStringLiteral("CONSISTE_TEMPO"), 125},
            {QStringLiteral("CHKAGRP_RAZAO_LostFocus"), 143}, {QStringLiteral("IDENTIFICAR_RELATORIO"), 146},
            {QStringLiteral("OPTANALITICO_Click"), 147},   {QStringLiteral("OPTSINTETICO_Click"), 148},
            {QStringLiteral("ATUALIZAR_PESQUISA"), 152},   {QStringLiteral("RELATORIO_PDCIAFISCALSAIDA_RSNF"), 173}};
}

// Changes only three places of p.forma, so a whole FormaPesquisa, such as the one from
// formaConsulta(), must be assigned before this call or it would wipe them.
void resultadoEElementosDoCadastro(PerfilRelatorio &p) {
    p.forma.grade = {120, 360, 11175, 4815};
    p.forma.contagem = {120, 120, 3135, 255};
    p.forma.total = {7920, 120, 3135, 255};
    // This replaces the whole hash, so a profile's own label numbers must be added afterwards. The
    // numbers of the lines follow no sequence (linha3 is 16, linha4 is 39) and cannot be computed
    // from the line.
    p.elementosLBL = {{QStringLiteral("Grid"), 14},     {QStringLiteral("ESTADO.:"), 3},
                      {QStringLiteral("CIDADE.:"), 49}, {QStringLiteral("LOGRADOURO.:"), 24},
                      {QStringLiteral("BAIRRO.:"), 2},  {QStringLiteral("titulo"), 43},
                      {QStringLiteral("linha1"), 18},   {QStringLiteral("linha2"), 17},
                      {QStringLiteral("linha3"), 16},   {QStringLiteral("linha4"), 39},
                      {QStringLiteral("linha5"), 41},   {QStringLiteral("linha6"), 42}};
}

}  // namespace korv
