// Display, check and save of a legal-entity record: the main row, the extra
// addresses of the address model and the fiscal participant, with the
// member's blocks at each step.
#include "core/banco.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/tela_entidade.h"

#include <QDate>
#include <QTime>

namespace korv {

namespace {

// The address chain of one address, as left joins from the alias of its row.
QString cadeia(const QString &linha, const QString &s) {
    return QStringLiteral(
               " LEFT JOIN ZTR_CEP C%1 ON C%1.IDcep = %2.IDcep LEFT JOIN ZTR_COMPLEMENTO D%1 ON D%1.CCE = %2.CCE "
               "LEFT JOIN ZTR_LOGRADOURO W%1 ON W%1.CLG = C%1.CLG LEFT JOIN ZTR_BAIRRO B%1 ON B%1.cBAIRRO = C%1.cBAIRRO "
               "LEFT JOIN ZTR_REGIAO R%1 ON R%1.cREGIAO = B%1.cREGIAO LEFT JOIN ZTR_CIDADE S%1 ON S%1.cMun = B%1.cMun "
               "LEFT JOIN ZTR_UF F%1 ON F%1.cUF = S%1.cUF LEFT JOIN ZTR_PAIS P%1 ON P%1.cPAIS = F%1.cPAIS")
        .arg(s, linha);
}

QString colunas(const QString &linha, const QString &s, const QString &suf, bool idDaLinha) {
    return QStringLiteral(", C%1.CEP AS CEP%3, %4.IDcep AS IDcep%3, P%1.cPAIS AS cPAIS%3, P%1.PAIS AS PAIS%3, "
                          "F%1.cUF AS cUF%3, F%1.UF AS UF%3, F%1.ESTADO AS ESTADO%3, S%1.cMun AS cMun%3, "
                          "S%1.CIDADE AS CIDADE%3, B%1.cBAIRRO AS cBAIRRO%3, B%1.BAIRRO AS BAIRRO%3, "
                          "R%1.cREGIAO AS cREGIAO%3, R%1.REGIAO AS REGIAO%3, W%1.CLG AS CLG%3, "
                          "W%1.LOGRADOURO AS LOGRADOURO%3, C%1.ENDERECO AS ENDERECO%3, %2.NUMERO AS NUMERO%3, "
                          "%2.CCE AS CCE%3, D%1.NOME_CCE AS NOME_CCE%3, %2.COMPLEMENTO AS COMPLEMENTO%3")
        .arg(s, linha, suf, idDaLinha ? linha : QStringLiteral("C") + s);
}

}  // namespace

void TelaEntidade::MOSTRAR_DADOS() {
    rotina("MOSTRAR_DADOS", [this] {
        const QString chave = LBLCRS;
        if (chave == QLatin1String("CODIGO") || chave.isEmpty()) return;
        const PerfilCadastro &p = perfil();
        // The screen is cleared first: nothing of the previous record stays.
        const QString modo = LBLPROCESSO;
        LIMPAR_CAMPOS();
        LBLCRS = chave;
        const QString ax = p.aliasAtividade;
        QString sql = QStringLiteral(
                          "SELECT A.CRS, E.IDcRS, G.IDtRS, E.CADASTRO, G.TIPO_RS, A.RAZAO_SOCIAL, A.NOME_FILIAL, A.CMZ, "
                          "A.FANTASIA, A.ETIQUETA, A.CLASSE, A.indIEDest, A.CNPJ, A.IE, A.CPF, A.RG, A.TELEFONE, A.FAX, "
                          "A.EMAIL, A.CONTATO_PRINCIPAL, A.LOCAL_REFERENCIA, A.COND, A.DT_EM, A.DT_ATUA, A.DT_UCTO, A.IDeRS, "
                          "%1 AS ESPECIE_RS, A.SPS, A.DT_NIVER, M.cATUA, M.NOME_ATUACAO, %2.cATCOM, N.NOME_ATIVIDADE")
                          .arg(p.tabelaEspecie.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("H.ESPECIE_RS"), ax) +
                      colunas(QStringLiteral("A"), QString(), QString(), false);
        const char *aliases[] = {"K", "L"}, *sufixos[] = {"_EE", "_EF"}, *cadeias[] = {"E", "F"};
        for (int i = 0; i < p.extras.size() && i < 2; ++i) {
            const QString k = QLatin1String(aliases[i]), suf = QLatin1String(sufixos[i]);
            sql += QStringLiteral(", A.%1 AS FLAG%2, %3.CNPJ AS CNPJ%2, %3.IE AS IE%2").arg(p.extras[i].colunaFlag, suf, k) +
                   colunas(k, QLatin1String(cadeias[i]), suf, true);
        }
        for (BlocoCadastro *b : m_blocos) sql += b->blocoSelecao();
        sql += QStringLiteral(" FROM %1 A LEFT JOIN SIS_RS_IDCADASTRO E ON E.IDcRS = A.IDcRS "
                              "LEFT JOIN SIS_RS_IDTIPO G ON G.IDtRS = A.IDtRS")
                   .arg(p.tabela);
        if (!p.tabelaEspecie.isEmpty()) sql += QStringLiteral(" LEFT JOIN %1 H ON H.IDeRS = A.IDeRS").arg(p.tabelaEspecie);
        sql += cadeia(QStringLiteral("A"), QString());
        for (int i = 0; i < p.extras.size() && i < 2; ++i)
            sql += QStringLiteral(" LEFT JOIN %1 %2 ON %2.CRS = A.CRS").arg(p.extras[i].tabela, QLatin1String(aliases[i])) +
                   cadeia(QLatin1String(aliases[i]), QLatin1String(cadeias[i]));
        sql += p.juncaoAtividade +
               QStringLiteral(" LEFT JOIN SIS_RS_ATUA M ON M.cATUA = %1.cATUA "
                              "LEFT JOIN SIS_RS_ATUA_ATIVIDADE N ON N.cATCOM = %1.cATCOM")
                   .arg(ax);
        for (BlocoCadastro *b : m_blocos) sql += b->blocoJuncoes();
        sql += QStringLiteral(" WHERE A.CRS = ?");
        Recordset rs(&banco(QStringLiteral("KORVANDE")), sql, {chave.toLongLong()});
        LBLPROCESSO = modo;
        if (!rs.EOF_()) {
            auto t = [&](const char *c) { return rs.texto(QString::fromLatin1(c)); };
            auto n = [&](const char *c) { return rs.nulo(QString::fromLatin1(c)); };
            LBLCRS = t("CRS");
            LBLCRSVISIVEL->setText(LBLCRS);
            LBLIDcRS = t("IDcRS");
            LBLIDtRS = t("IDtRS");
            CMBCADASTRO->setCurrentText(t("CADASTRO"));
            TXTNOMECLIENTE->setText(CMBCADASTRO->currentText() == QLatin1String("FILIAL") ? t("NOME_FILIAL")
                                                                                          : t("RAZAO_SOCIAL"));
            LBLCMZ = t("CMZ");
            LBLCMZV->setText(LBLCMZ);
            TXTFANTASIA->setText(t("FANTASIA"));
            TXTETIQUETA->setText(t("ETIQUETA"));
            const QString classe = t("CLASSE");
            CMBCLASSE->clear();
            CMBCLASSE->addItems(p.classes);
            CMBINDICADORIE->clear();
            CMBINDICADORIE->addItems({QStringLiteral("1-CONTRIBUINTE DO ICMS"), QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"),
                                      QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE")});
            CMBCLASSE->setCurrentIndex(-1);
            CMBINDICADORIE->setCurrentIndex(-1);
            for (QWidget *w : std::initializer_list<QWidget *>{LBLMCPFCNPJ, LBLMRGIE, MSKCNPJ, TXTIE, MSKCPF, TXTRG})
                w->hide();
            if (classe == QLatin1String("F")) {
                CMBCLASSE->setCurrentText(QStringLiteral("PESSOA FISICA"));
                LBLMCPFCNPJ->setText(QStringLiteral("CPF:"));
                LBLMRGIE->setText(QStringLiteral("R.G.:"));
                for (QWidget *w : std::initializer_list<QWidget *>{LBLMCPFCNPJ, LBLMRGIE, MSKCPF, TXTRG}) w->show();
            } else if (classe == QLatin1String("J")) {
                CMBCLASSE->setCurrentText(QStringLiteral("PESSOA JURIDICA"));
                LBLMCPFCNPJ->setText(QStringLiteral("CNPJ:"));
                LBLMRGIE->setText(QStringLiteral("I.ESTADUAL:"));
                for (QWidget *w : std::initializer_list<QWidget *>{LBLMCPFCNPJ, LBLMRGIE, MSKCNPJ, TXTIE}) w->show();
            } else if (classe == QLatin1String("E")) {
                CMBCLASSE->setCurrentText(QStringLiteral("ESTRANGEIRO"));
            }
            if (!n("indIEDest")) {
                LBLCODIDIE = t("indIEDest");
                CMBINDICADORIE->show();
                const int i = LBLCODIDIE.toInt();
                if (i == 1) CMBINDICADORIE->setCurrentText(QStringLiteral("1-CONTRIBUINTE DO ICMS"));
                else if (i == 2) CMBINDICADORIE->setCurrentText(QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
                else if (i == 9) CMBINDICADORIE->setCurrentText(QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"));
            }
            if (classe == QLatin1String("J")) {
                OPTISENTO->show();
                OPTIE->show();
                MSKCNPJ->setMaskText(t("CNPJ").isEmpty() ? MSKCNPJ->textoVazio() : t("CNPJ"));
                if (t("IE") == QLatin1String("ISENTO")) {
                    OPTISENTO->setChecked(true);
                    OPTISENTO_Click();
                } else {
                    OPTIE->setChecked(true);
                    TXTIE->setEnabled(true);
                    TXTIE->setText(t("IE"));
                }
                docGuardado = t("CNPJ");
                docGuardado2 = t("IE");
            } else {
                OPTISENTO->hide();
                OPTIE->hide();
                MSKCPF->setMaskText(t("CPF").isEmpty() ? MSKCPF->textoVazio() : t("CPF"));
                TXTRG->setText(t("RG"));
                docGuardado = t("CPF");
                docGuardado2 = t("RG");
            }
            // Addresses.
            endPrincipal->preencherDoRegistro(rs);
            if (!n("COND") && t("COND") != QLatin1String("0")) LBLCODCONDOMINIO = t("COND");
            QString *flags[] = {&LBLCADASTROENTREGA, &LBLCADASTROFATURA};
            QString *ies[] = {&ieEntregaGuardada, &ieFaturaGuardada};
            for (int i = 0; i < p.extras.size() && i < 2; ++i) {
                const QString suf = QLatin1String(sufixos[i]);
                *flags[i] = rs.texto(QStringLiteral("FLAG") + suf);
                if (*flags[i] == QLatin1String("N")) {
                    extra(i)->preencherDoRegistro(rs);
                    if (i == 0) LBLCODCONDOMINIO = t("COND");
                }
                *ies[i] = rs.texto(QStringLiteral("IE") + suf);
            }
            // Contact.
            MSKTELEFONE->setMaskText(n("TELEFONE") ? MSKTELEFONE->textoVazio() : t("TELEFONE"));
            MSKFAX->setMaskText(n("FAX") ? MSKFAX->textoVazio() : t("FAX"));
            TXTEMAIL->setText(t("EMAIL"));
            TXTCONTATOPRINCIPAL->setText(t("CONTATO_PRINCIPAL"));
            // Shown and saved back as stored.
            TXTREFERENCIALOCALEND->setText(t("LOCAL_REFERENCIA"));
            if (!n("cATUA")) {
                LBLcATUA = t("cATUA");
                CMBATUACAO->setCurrentText(t("NOME_ATUACAO"));
                if (!n("cATCOM")) {
                    LBLcATCOM = t("cATCOM");
                    CMBATIVIDADE->clear();
                    CMBATIVIDADE->addItem(t("NOME_ATIVIDADE"));
                    CMBATIVIDADE->setCurrentText(t("NOME_ATIVIDADE"));
                }
            }
            auto data = [&](const char *c) {
                return n(c) ? QString() : QDate::fromString(t(c), QStringLiteral("yyyy-MM-dd")).toString(QStringLiteral("dd/MM/yyyy"));
            };
            LblDtCadastro->setText(data("DT_EM"));
            LblDtAtualizacao->setText(data("DT_ATUA"));
            LBLIDeRS = t("IDeRS");
            CMBESPECIE->setCurrentText(t("ESPECIE_RS"));
            LBLDTULTIMOCONTATO->setText(data("DT_UCTO"));
            MSKNIVER->setMaskText(n("DT_NIVER") ? MSKNIVER->textoVazio() : data("DT_NIVER"));
            LBLSPS = t("SPS");
            for (BlocoCadastro *b : m_blocos) b->blocoMostrarDados(rs);
        }
        rs.Close();
        MOSTRAR_STATUS_CLIENTE();
    });
}

void TelaEntidade::MOSTRAR_STATUS_CLIENTE() {
    rotina("MOSTRAR_STATUS_CLIENTE", [this] { FRAMOSTRA->mostrar(LBLSPS); });
}

// ---- Check before saving -------------------------------------------------

bool TelaEntidade::falha(QWidget *foco, int aba, int abaEnd) {
    if (aba >= 0) TABGERAL->setTab(aba);
    if (abaEnd >= 0) TABCADENDERECO->setTab(abaEnd);
    // Focus never goes to a disabled box.
    if (foco && foco->isEnabled()) foco->setFocus();
    FLAG_CONSISTE = QStringLiteral("VER");
    return true;
}

namespace {
// One check of the chain: when it fails, its message (in its style), the
// page and sub-page brought forward and the field that takes the focus.
enum class Estilo { Aviso, Simples, Nenhum };
struct Verificacao {
    bool falhou;
    QString mensagem;
    Estilo estilo;
    int aba, subAba;
    QWidget *foco;
};
}  // namespace

void TelaEntidade::CONSISTE() {
    FLAG_CONSISTE.clear();
    const PerfilCadastro &p = perfil();
    if (!p.operacoes.validar.contains(LBLPSE.toInt()) || LBLPSE.isEmpty()) return;
    const TextosCadastro &tx = p.textos;
    const bool pj = empresa();
    const bool pessoa = CMBCLASSE->currentText() == QLatin1String("PESSOA FISICA");
    const BlocoEndereco *e = endPrincipal;
    const bool semTexto = !p.complementosSemTexto.contains(e->LBLCCE.toInt());
    // The chain in its order; the first check that fails ends it.
    const Verificacao cadeia[] = {
        {CMBCADASTRO->currentText().isEmpty() || LBLIDcRS.isEmpty(), QStringLiteral("É OBRIGARIO INFORMAR O TIPO DE CADASTRO !"),
         Estilo::Aviso, 0, -1, CMBCADASTRO},
        {LBLIDtRS.isEmpty(), QStringLiteral("É OBRIGARIO INFORMAR O TIPO DE RAZÃO !"), Estilo::Aviso, 0, -1, CMBCADASTRO},
        {TXTNOMECLIENTE->text().isEmpty(), tx.nome, Estilo::Aviso, 0, -1, TXTNOMECLIENTE},
        {TXTFANTASIA->text().isEmpty(), QStringLiteral("É Obrigatório Informar o Nome do FANTASIA !"), Estilo::Aviso, 0, -1,
         TXTFANTASIA},
        {TXTETIQUETA->text().isEmpty(), tx.etiqueta, Estilo::Aviso, 0, -1, TXTETIQUETA},
        {CMBCLASSE->currentText().isEmpty(), tx.classe, Estilo::Simples, 0, -1, CMBCLASSE},
        {pj && MSKCNPJ->Text() == MSKCNPJ->textoVazio(), QStringLiteral("POR FAVOR INFORMAR O CNPJ"), Estilo::Simples, 0, -1,
         MSKCNPJ},
        {pj && !servicos::VALIDAR_CNPJ(MSKCNPJ->Text()), QString(), Estilo::Nenhum, 0, -1, MSKCNPJ},
        {pj && TXTIE->text().isEmpty(), QStringLiteral("POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL"), Estilo::Simples,
         0, -1, TXTIE},
        {pessoa && MSKCPF->Text() == MSKCPF->textoVazio(), QStringLiteral("POR FAVOR INFORMAR O CPF"), Estilo::Simples, 0, -1,
         MSKCPF},
        {pessoa && !servicos::VALIDAR_CPF(MSKCPF->Text()), QString(), Estilo::Nenhum, 0, -1, MSKCPF},
        {pessoa && TXTRG->text().isEmpty(), QStringLiteral("POR FAVOR INFORMAR O NUMERO DO RG"), Estilo::Simples, 0, -1, TXTRG},
        {LBLCODIDIE.isEmpty(), QStringLiteral("POR FAVOR INFORMAR O INDICADOR DE IE"), Estilo::Simples, -1, -1, CMBINDICADORIE},
        {e->LBLIDcep.isEmpty(), tx.cep, Estilo::Aviso, -1, -1, e->MSKCEP},
        {e->TXTNUMERO->text().isEmpty(), tx.numero, Estilo::Aviso, -1, -1, e->TXTNUMERO},
        {e->CMBCOMPLEMENTO->currentText().isEmpty() || e->LBLCCE.isEmpty(),
         QStringLiteral("É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO !"), Estilo::Aviso, 1, 0, e->CMBCOMPLEMENTO},
        {semTexto && e->TXTCOMPLEMENTO->text().isEmpty(),
         QStringLiteral("É OBRIGATORIO INFORMAR O COMPLEMENTO DO ") + e->CMBCOMPLEMENTO->currentText() + QStringLiteral("!!!!"),
         Estilo::Aviso, 1, 0, e->TXTCOMPLEMENTO},
    };
    const QString titulo = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO");
    for (const Verificacao &v : cadeia) {
        if (!v.falhou) continue;
        if (v.estilo == Estilo::Aviso) MsgBox(v.mensagem, Botoes::Ok, Icone::Informacao, titulo);
        else if (v.estilo == Estilo::Simples) MsgBox(v.mensagem);
        if (v.foco == e->TXTNUMERO) e->TXTNUMERO->setEnabled(true);
        falha(v.foco, v.aba, v.subAba);
        return;
    }
    for (int i = 0; i < p.extras.size() && i < 2; ++i)
        if (pj && !caixaIgual(i)->isChecked() && consistirEndereco(extra(i), i + 1, p.extras[i])) return;

    // Whether the document checks of the database run. On maintenance they
    // run when the name or a document changed. A foreign entity carries none.
    if (!pj && !pessoa) return;
    bool verificar = p.ehInclusao(LBLPSE);
    if (!verificar && LBLPSE.toInt() == p.operacoes.reparar) {
        const QString doc = pj ? MSKCNPJ->Text() : MSKCPF->Text();
        const QString doc2 = pj ? TXTIE->text() : TXTRG->text();
        const bool mudouDoc = doc != docGuardado || doc2 != docGuardado2 ||
                              (pj && endEntrega && !CHKEND_ENTREGAIGUAL->isChecked() &&
                               endEntrega->TXTIE->text() != ieEntregaGuardada) ||
                              (pj && endFatura && !CHKEND_FATIGUAL->isChecked() && endFatura->TXTIE->text() != ieFaturaGuardada);
        const int kind = LBLIDcRS.toInt();
        const bool mudouNome = (kind == 1 || kind == 3) &&
                               servicos::CONFERIR_RAZAO_CRS(p.tipoRazao, TXTNOMECLIENTE->text(), LBLCRS.toLongLong()) ==
                                   QLatin1String("SIM");
        verificar = mudouDoc || mudouNome;
    }
    if (verificar) {
        if (LBLCRS.isEmpty()) LBLCRS = QStringLiteral("0");
        const QString doc = pj ? MSKCNPJ->Text() : MSKCPF->Text();
        const QString doc2 = pj ? TXTIE->text() : TXTRG->text();
        if (!servicos::VERIFICAR_CNPJ_CPF_DUPLICADO(qint16(LBLPSE.toInt()), LBLCRS.toLongLong(), LBLIDtRS,
                                                    qint16(LBLIDcRS.toInt()), endPrincipal->LBLCMUN.toLongLong(),
                                                    CMBCLASSE->currentText(), doc, doc2, endPrincipal->LBLUF->text())) {
            if (pj) falha(MSKCNPJ, 0);
            else FLAG_CONSISTE = QStringLiteral("VER");
            return;
        }
        if (pj) {
            // "ISENTO" of an exempt firm passes; an empty city code is not read as a number.
            auto inscricao = [&](QLineEdit *ie, BlocoEndereco *b) {
                if (ie->text() == QLatin1String("ISENTO")) return true;
                return servicos::VALIDAR_INSCRICAO_ESTADUAL(b->LBLUF->text(), ie->text(),
                                                            b->LBLCMUN.isEmpty() ? 0 : b->LBLCMUN.toLongLong());
            };
            if (!inscricao(TXTIE, endPrincipal)) {
                if (!tx.ieInvalida.isEmpty()) MsgBox(tx.ieInvalida);
                falha(TXTIE, 0);
                return;
            }
            for (int i = 0; i < p.extras.size() && i < 2; ++i) {
                if (caixaIgual(i)->isChecked() || inscricao(extra(i)->TXTIE, extra(i))) continue;
                falha(extra(i)->TXTIE, 1, i + 1);
                return;
            }
        }
    }
    for (BlocoCadastro *b : m_blocos)
        if (!b->blocoConsistir()) return;
}

// The checks of one extra address; true when one failed.
bool TelaEntidade::consistirEndereco(BlocoEndereco *e, int aba, const EnderecoExtra &x) {
    const TextosEndereco &m = x.textos;
    const bool semTexto = x.complementoComoTexto ? e->LBLCCE != QLatin1String("1") : e->LBLCCE.toInt() != 1;
    const Verificacao cadeia[] = {
        {e->LBLIDcep.isEmpty(), m.cep, Estilo::Aviso, 1, aba, e->MSKCEP},
        {e->TXTNUMERO->text().isEmpty(), m.numero, Estilo::Aviso, 1, aba, e->TXTNUMERO},
        {e->CMBCOMPLEMENTO->currentText().isEmpty(), m.tipoVazio, Estilo::Aviso, 1, aba, e->CMBCOMPLEMENTO},
        {e->LBLCCE.isEmpty(), m.tipoSemCodigo, Estilo::Aviso, 1, aba, e->CMBCOMPLEMENTO},
        {semTexto && e->TXTCOMPLEMENTO->text().isEmpty(),
         QStringLiteral("É OBRIGATORIO INFORMAR O COMPLEMENTO DO ") + e->CMBCOMPLEMENTO->currentText() + m.complemento,
         Estilo::Aviso, 1, aba, e->TXTCOMPLEMENTO},
        {e->MSKCNPJ->Text() == e->MSKCNPJ->textoVazio(), m.cnpj, Estilo::Simples, 1, aba, e->MSKCNPJ},
        {!servicos::VALIDAR_CNPJ(e->MSKCNPJ->Text()), m.cnpjInvalido,
         m.cnpjInvalido.isEmpty() ? Estilo::Nenhum : Estilo::Simples, 1, aba, e->MSKCNPJ},
        {e->TXTIE->text().isEmpty(), m.ie, Estilo::Simples, 1, aba, e->TXTIE},
    };
    for (const Verificacao &v : cadeia) {
        if (!v.falhou) continue;
        if (v.estilo == Estilo::Aviso)
            MsgBox(v.mensagem, Botoes::Ok, Icone::Informacao, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO"));
        else if (v.estilo == Estilo::Simples) MsgBox(v.mensagem);
        return falha(v.foco, v.aba, v.subAba);
    }
    return false;
}

// ---- Save ----------------------------------------------------------------

void TelaEntidade::ATUALIZAR_STATUS_KORVANDE() {
    rotina("ATUALIZAR_STATUS_KORVANDE", [this] {
        const PerfilCadastro &p = perfil();
        if (p.ehInclusao(LBLPSE)) {
            LBLSPS_NEW = QString::number(p.status.novo);
        } else if (LBLPSE.toInt() == p.operacoes.reparar) {
            // A deactivated or deleted record keeps its status.
            const qint64 s = banco(QStringLiteral("KORVANDE"))
                                 .escalar(QStringLiteral("SELECT SPS FROM %1 WHERE CRS = ?").arg(p.tabela), {LBLCRS.toLongLong()})
                                 .toLongLong();
            LBLSPS_NEW = p.status.mantidos.contains(qint32(s)) ? QString::number(s) : QString::number(p.status.novo);
        }
    });
}

void TelaEntidade::gravarPrincipal(Conexao &c, bool inclusao) {
    const PerfilCadastro &p = perfil();
    const bool pj = empresa();
    const bool pessoa = CMBCLASSE->currentText() == QLatin1String("PESSOA FISICA");
    const QDate niver = QDate::fromString(MSKNIVER->Text(), QStringLiteral("dd/MM/yyyy"));
    const QVariant dtNiver = MSKNIVER->Text() == MSKNIVER->textoVazio() || !niver.isValid() ? QVariant() : QVariant(niver);
    const QVariant hoje = DATA_SISTEMA_SQL.isEmpty() ? QVariant(QDate::currentDate()) : QVariant(DATA_SISTEMA_SQL);
    const BlocoEndereco *e = endPrincipal;
    if (inclusao && LBLCMZ.isEmpty()) LBLCMZ = QStringLiteral("0");
    // A foreign entity carries no document.
    QVector<ColunaGravada> cols{
        {QStringLiteral("IDcRS"), numeroOuNulo(LBLIDcRS), false},
        {QStringLiteral("IDtRS"), numeroOuNulo(LBLIDtRS), false},
        {QStringLiteral("IDeRS"), numeroOuNulo(LBLIDeRS)},
        {QStringLiteral("RAZAO_SOCIAL"), textoOuNulo(TXTNOMECLIENTE->text())},
        {QStringLiteral("NOME_FILIAL"), LBLIDcRS.toInt() == 4 ? textoOuNulo(TXTNOMECLIENTE->text()) : QVariant()},
        {QStringLiteral("CMZ"), inclusao ? QVariant(LBLCMZ.toLongLong()) : numeroOuNulo(LBLCMZ)},
        // The trade name is stored whole, as on update.
        {QStringLiteral("FANTASIA"), textoOuNulo(TXTFANTASIA->text())},
        {QStringLiteral("ETIQUETA"), textoOuNulo(TXTETIQUETA->text())},
        {QStringLiteral("IDcep"), numeroOuNulo(e->LBLIDcep)},
        {QStringLiteral("NUMERO"), textoOuNulo(e->TXTNUMERO->text())},
        {QStringLiteral("COMPLEMENTO"), textoOuNulo(e->TXTCOMPLEMENTO->text())},
        {QStringLiteral("CCE"), numeroOuNulo(e->LBLCCE)},
        {QStringLiteral("COND"), numeroOuNulo(LBLCODCONDOMINIO)},
        {QStringLiteral("CLASSE"), textoOuNulo(CMBCLASSE->currentText().mid(7, 1))},
        {QStringLiteral("CNPJ"), pj ? QVariant(MSKCNPJ->Text()) : QVariant()},
        {QStringLiteral("CPF"), pessoa ? QVariant(MSKCPF->Text()) : QVariant()},
        {QStringLiteral("IE"), pj ? textoOuNulo(TXTIE->text()) : QVariant()},
        {QStringLiteral("RG"), pessoa ? textoOuNulo(TXTRG->text()) : QVariant()},
        {QStringLiteral("indIEDest"), numeroOuNulo(LBLCODIDIE)},
        {QStringLiteral("TELEFONE"), MSKTELEFONE->Text()},
        {QStringLiteral("FAX"), MSKFAX->Text()},
        {QStringLiteral("EMAIL"), textoOuNulo(TXTEMAIL->text())},
        {QStringLiteral("CONTATO_PRINCIPAL"), textoOuNulo(TXTCONTATOPRINCIPAL->text())},
    };
    for (int i = 0; i < p.extras.size() && i < 2; ++i)
        cols.append({p.extras[i].colunaFlag, caixaIgual(i)->isChecked() ? QStringLiteral("S") : QStringLiteral("N")});
    for (BlocoCadastro *b : m_blocos) b->blocoColunas(cols, inclusao);
    cols.append({QStringLiteral("DT_NIVER"), dtNiver});
    cols.append({QStringLiteral("DT_ATUA"), hoje, p.textos.dataAtualizadaNaAlteracao});
    cols.append({QStringLiteral("SPS"), numeroOuNulo(LBLSPS_NEW)});
    QStringList nomes, marcas;
    QVariantList valores;
    if (inclusao) {
        cols.append({QStringLiteral("DT_UCTO"), hoje, false});
        cols.append({QStringLiteral("DT_EM"), hoje, false});
        cols.append({QStringLiteral("HR_EM"), QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), false});
        cols.append({QStringLiteral("CUS"), qint64(USUARIO_ATUAL), false});
        cols.append({QStringLiteral("SIT_REG"), QStringLiteral("E"), false});
        for (const ColunaGravada &k : cols) {
            nomes << k.coluna;
            marcas << QStringLiteral("?");
            valores << k.valor;
        }
        c.executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(p.tabela, nomes.join(QStringLiteral(", ")),
                                                                        marcas.join(QStringLiteral(", "))),
                   valores);
        LBLCRS = QString::number(c.ultimoId());
        LBLCRSVISIVEL->setText(LBLCRS);
        // A head office points to itself.
        if (LBLIDcRS.toInt() == 3) {
            c.executar(QStringLiteral("UPDATE %1 SET CMZ = ? WHERE CRS = ?").arg(p.tabela),
                       {LBLCRS.toLongLong(), LBLCRS.toLongLong()});
            LBLCMZ = LBLCRS;
        }
        return;
    }
    for (const ColunaGravada &k : cols) {
        if (!k.naAlteracao) continue;
        nomes << k.coluna + QStringLiteral(" = ?");
        valores << k.valor;
    }
    valores << LBLCRS.toLongLong();
    c.executar(QStringLiteral("UPDATE %1 SET %2 WHERE CRS = ?").arg(p.tabela, nomes.join(QStringLiteral(", "))), valores);
}

void TelaEntidade::gravarParticipante(Conexao &c) {
    if (LBLCRS.isEmpty()) LBLCRS = QStringLiteral("0");
    const bool pessoa = CMBCLASSE->currentText() == QLatin1String("PESSOA FISICA");
    const bool pj = !pessoa && empresa();
    const BlocoEndereco *p = endPrincipal;
    c.executar(QStringLiteral("INSERT INTO SIS_RS_PARTICIPANTE (IDtRS, CRS, NOME, COD_PAIS, CNPJ, CPF, IE, COD_MUN, "
                              "SUFRAMA, `END`, NUM, COMPL, BAIRRO, UF, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, "
                              "?, ?, ?, ?, 'E')"),
               {numeroOuNulo(LBLIDtRS), LBLCRS.toLongLong(), textoOuNulo(TXTNOMECLIENTE->text()), numeroOuNulo(p->LBLCPAIS),
                pj ? QVariant(MSKCNPJ->Text()) : QVariant(), pessoa ? QVariant(MSKCPF->Text()) : QVariant(),
                pj ? textoOuNulo(TXTIE->text()) : QVariant(), numeroOuNulo(p->LBLCMUN), textoOuNulo(p->LBLENDERECO->text()),
                textoOuNulo(p->TXTNUMERO->text()), textoOuNulo(p->TXTCOMPLEMENTO->text()), textoOuNulo(p->LBLBAIRRO->text()),
                textoOuNulo(p->LBLUF->text())});
}

void TelaEntidade::gravarEndereco(Conexao &c, BlocoEndereco *e, const QString &tabela, bool inclusao) {
    const bool existe =
        !inclusao && c.escalar(QStringLiteral("SELECT CRS FROM %1 WHERE CRS = ?").arg(tabela), {LBLCRS.toLongLong()}).isValid();
    const QVariant cnpj = e->MSKCNPJ->Text();
    if (!existe)
        c.executar(QStringLiteral("INSERT INTO %1 (CRS, IDcep, NUMERO, COMPLEMENTO, CCE, CNPJ, IE) VALUES (?, ?, ?, ?, ?, "
                                  "?, ?)")
                       .arg(tabela),
                   {LBLCRS.toLongLong(), numeroOuNulo(e->LBLIDcep), textoOuNulo(e->TXTNUMERO->text()),
                    textoOuNulo(e->TXTCOMPLEMENTO->text()), numeroOuNulo(e->LBLCCE), cnpj, textoOuNulo(e->TXTIE->text())});
    else
        c.executar(QStringLiteral("UPDATE %1 SET IDcep = ?, NUMERO = ?, COMPLEMENTO = ?, CCE = ?, CNPJ = ?, IE = ? WHERE "
                                  "CRS = ?")
                       .arg(tabela),
                   {numeroOuNulo(e->LBLIDcep), textoOuNulo(e->TXTNUMERO->text()), textoOuNulo(e->TXTCOMPLEMENTO->text()),
                    numeroOuNulo(e->LBLCCE), cnpj, textoOuNulo(e->TXTIE->text()), LBLCRS.toLongLong()});
}

void TelaEntidade::GRAVAR() {
    ATUALIZAR_STATUS_KORVANDE();
    const PerfilCadastro &p = perfil();
    const bool inclusao = p.ehInclusao(LBLPSE);
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    const QString crsAntes = LBLCRS, cmzAntes = LBLCMZ;
    // The whole save is one transaction; a failure leaves nothing half-written.
    auto desfeito = [&] {
        LBLCRS = crsAntes;
        LBLCMZ = cmzAntes;
        LBLCRSVISIVEL->setText(LBLCRS);
    };
    const QByteArray principal = p.nomeRecordado(QStringLiteral("GRAVAR")).toUtf8();
    const QByteArray participante = p.nomeRecordado(QStringLiteral("GRAVAR_PARTICIPANTE")).toUtf8();
    QVector<QByteArray> extras;
    for (const EnderecoExtra &x : p.extras) extras << x.rotina.toUtf8();
    gravarNumaTransacao(c, p.numero(QStringLiteral("GRAVAR")), principal.constData(), [&](const EtapaGravacao &etapa) {
        gravarPrincipal(c, inclusao);
        for (BlocoCadastro *b : m_blocos) b->blocoGravar(c, inclusao, etapa);
        if (p.operacoes.participante.contains(LBLPSE.toInt())) {
            etapa(p.numero(QStringLiteral("GRAVAR_PARTICIPANTE")), participante.constData());
            gravarParticipante(c);
        }
        // The extra addresses of a company that are not the main one.
        for (int i = 0; i < p.extras.size() && i < 2; ++i) {
            if (!empresa() || caixaIgual(i)->isChecked()) continue;
            etapa(p.extras[i].codigoRotina, extras[i].constData());
            gravarEndereco(c, extra(i), p.extras[i].tabela, inclusao);
        }
    }, desfeito);
}

}  // namespace korv
