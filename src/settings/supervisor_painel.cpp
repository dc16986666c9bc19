#include "settings/supervisor_painel.h"

#include "address/receptor_cep.h"
#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "core/data_br.h"
#include "core/globais.h"
#include "core/sessao_log.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "session/acesso_supervisor.h"
#include "settings/supervisor_painel_dados.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QDate>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTime>
#include <QVBoxLayout>

namespace korv {


namespace {

const char *const SEM_SELECAO = "Não ocorreu Seleção de Dados !";
const char *const MODO_LOG = "CONTROLE DE LOG DE USARIOS";
const char *const MODO_ERROS = "CONTROLE DE ERROS DO SISTENA KORVANDE";
const char *const MODO_CORRECOES = "CONTROLE DE CORREÇOES DO SISTEMA KORVANDE";
const char *const MSG_CORRECOES = "CORREÇOES A REPARAR DO SISTEMA KORVANDE";
const char *const TODOS_TIPOS = "TODOS OS TIPOS";

// One column of a list: header, width in twips, alignment.
struct ColunaLista {
    const char *titulo;
    int largura;
    Alinhamento alinhamento;
};

// Empties the grid and lays out its header row (the grid stays disabled
// while it loads).
void montarLista(FlexGrid *g, const ColunaLista *colunas, int n) {
    g->Clear();
    g->setRows(1);
    g->setEnabled(false);
    g->setCols(n);
    g->setRow(0);
    g->setCol(0);
    for (int c = 0; c < n; ++c) {
        g->setTextMatrix(0, c, QString::fromUtf8(colunas[c].titulo));
        g->setColWidth(c, colunas[c].largura);
        g->setColAlignment(c, colunas[c].alinhamento);
    }
}

}  // namespace

void SIS_FRMSUPERVISOR::Form_Load() {
    tratar("S113000", "Form_Load", [&] {
        move(0, 0);
        TELA_ATUAL = QStringLiteral("SUPERVISOR");
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
        TABGERAL->setTab(1);
    });
}

QString SIS_FRMSUPERVISOR::localDe(const QString &rotina) const {
    if (rotina == QLatin1String("INICIAR_TELA")) return QStringLiteral("S113046");
    if (rotina == QLatin1String("IDENTIFICAR_FORMULARIO")) return QStringLiteral("S113001");
    return {};
}

void SIS_FRMSUPERVISOR::identificar() {
    rotina("IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS = QStringLiteral("113");
        LBLSELECAO = BUSCAR_NOME_PROCEDIMENTO(113);
        LBLPRC = QString::number(BUSCAR_PRC(LBLSELECAO));
        LBLSELECAO_->setText(LBLSELECAO);
    });
}

void SIS_FRMSUPERVISOR::BTAJUDA_Click() {
    tratar("S113073", "BTAJUDA_Click", [&] { abrirTela(QStringLiteral("SIS_FRMAJUDA")); });
}

void SIS_FRMSUPERVISOR::BTSAIR_Click() {
    tratar("S113033", "BTSAIR_Click", [&] { descarregar(); });
}

// ---- Console ----------------------------------------------------------------------

void SIS_FRMSUPERVISOR::CARREGAR_FILTROS() {
    tratar("S113049", "CARREGAR_FILTROS", [&] {
        CMBORDENAR->clear();
        CMBORDENAR->addItems({QStringLiteral("DATA EMISSAO"), QStringLiteral("COMPUTADOR"), QStringLiteral("ERRO"),
                              QStringLiteral("USUARIO"), QStringLiteral("FORMULARIO")});
        CMBORDENAR->setCurrentText(QStringLiteral("DATA EMISSAO"));
        CMBCONSUTA->clear();
        CMBCONSUTA->addItems({QStringLiteral("GERAL"), QStringLiteral("DETALHADO")});
        CMBCONSUTA->setCurrentText(QStringLiteral("GERAL"));
        CMBCONSUTA_Click();
        CARREGAR_COMBO_MODULO(CMBMODULOKORVANDE);
        CMBMODULOKORVANDE->setCurrentIndex(-1);
        // Each name keeps its user's code: two users may share a name.
        korv::CARREGAR_COMBO(CMBUSUARIO, QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("NOME"),
                             QStringLiteral("CUS"));
        CMBUSUARIO->setCurrentIndex(-1);
    });
}

void SIS_FRMSUPERVISOR::mostrarModo(const QString &operacao, const QString &mensagem, bool erros) {
    LBLOPERACAO->setText(operacao);
    FRAPESQUISA_ERROS->setVisible(erros);
    FRAPESQUISA_LOG->setVisible(!erros);
    GRIDERRO->show();
    BTFECHAR->show();
    LBLMENSAGEM->setText(mensagem);
}

void SIS_FRMSUPERVISOR::BTERRO_Click() {
    tratar("S113016", "BTERRO_Click", [&] {
        mostrarModo(QString::fromUtf8(MODO_ERROS), QStringLiteral("ERROS APRESENTADOS SISTEMA KORVANDE"), true);
        CARREGAR_GRIDERRO_DETALHADO();
    });
}

void SIS_FRMSUPERVISOR::BTCORRECAO_Click() {
    tratar("S113011", "BTCORRECAO_Click", [&] {
        mostrarModo(QString::fromUtf8(MODO_CORRECOES), QString::fromUtf8(MSG_CORRECOES), true);
        CARREGAR_GRIDERRO();
    });
}

void SIS_FRMSUPERVISOR::BTLOGADO_Click() {
    tratar("S113028", "BTLOGADO_Click", [&] {
        LBLOPERACAO->setText(QString::fromUtf8(MODO_LOG));
        CMBTIPOLOG->clear();
        CMBTIPOLOG->addItems(tiposDeLog());
        CMBTIPOLOG->addItem(QString::fromUtf8(TODOS_TIPOS));
        CMBTIPOLOG->setCurrentText(QString::fromUtf8(TODOS_TIPOS));
        mostrarModo(QString::fromUtf8(MODO_LOG), QStringLiteral("USUARIOS LOGADOS NO SISTEMA KORVANDE"), false);
        CARREGAR_GRIDLOG();
    });
}

void SIS_FRMSUPERVISOR::BTPESQUISAR_Click() {
    tratar("S113030", "BTPESQUISAR_Click", [&] {
        if (LBLOPERACAO->text() == QString::fromUtf8(MODO_LOG)) CARREGAR_GRIDLOG();
        else if (LBLMENSAGEM->text() == QString::fromUtf8(MSG_CORRECOES)) CARREGAR_GRIDERRO();
        else if (CMBCONSUTA->currentText() == QLatin1String("GERAL")) CARREGAR_GRIDERRO();
        else if (CMBCONSUTA->currentText() == QLatin1String("DETALHADO")) CARREGAR_GRIDERRO_DETALHADO();
    });
}

void SIS_FRMSUPERVISOR::CMBCONSUTA_Click() {
    tratar("S113041", "CMBCONSUTA_Click", [&] {
        if (CMBCONSUTA->currentText() == QLatin1String("GERAL")) CARREGAR_GRIDERRO();
        else if (CMBCONSUTA->currentText() == QLatin1String("DETALHADO")) CARREGAR_GRIDERRO_DETALHADO();
    });
}

void SIS_FRMSUPERVISOR::CMBMODULOKORVANDE_Click() {
    tratar("S113043", "CMBMODULOKORVANDE_Click", [&] {
        // An emptied box filters on no module, as a name the catalogue does
        // not know: the code the box showed before goes with its text.
        moduloDoCodigo = CMBMODULOKORVANDE->currentText();
        if (moduloDoCodigo.isEmpty() && LBLCODCMS.isEmpty()) return;
        LBLCODCFS.clear();
        LBLCODCMS = moduloDoCodigo.isEmpty() ? QString() : BUSCAR_CMS_MODULO(moduloDoCodigo).toString();
        CARREGAR_FORMULARIO();
    });
}

void SIS_FRMSUPERVISOR::CARREGAR_FORMULARIO() {
    tratar("S113050", "CARREGAR_FORMULARIO", [&] {
        if (!LBLCODCMS.isEmpty())
            CARREGAR_COMBO_DOC(CMBFORMULARIO, QStringLiteral("korvande18_formulario"), QStringLiteral("FORMULARIO"),
                               QStringLiteral("CMS"), LBLCODCMS);
        else
            korv::CARREGAR_COMBO(CMBFORMULARIO, QStringLiteral("korvande18_formulario"), QStringLiteral("FORMULARIO"));
        CMBFORMULARIO->setCurrentIndex(-1);
    });
}

void SIS_FRMSUPERVISOR::CMBFORMULARIO_Click() {
    tratar("S113042", "CMBFORMULARIO_Click", [&] {
        // An emptied box filters on no form.
        if (CMBFORMULARIO->currentText().isEmpty()) {
            LBLCODCFS.clear();
            return;
        }
        LBLCODCFS = BUSCAR_CFS_FORMULARIO(CMBFORMULARIO->currentText()).toString();
    });
}

void SIS_FRMSUPERVISOR::CMBUSUARIO_Click() {
    tratar("S113044", "CMBUSUARIO_Click", [&] {
        // The chosen name gives the user code the lists filter on.
        LBLCODUSUARIO.clear();
        if (CMBUSUARIO->currentText().isEmpty()) return;
        const QVariant escolhido = codigoDaEscolha(CMBUSUARIO);
        const QVariant cus = escolhido.isValid() ? escolhido : usuarioPorNome(CMBUSUARIO->currentText());
        if (cus.isValid() && !cus.isNull()) LBLCODUSUARIO = cus.toString();
    });
}

void SIS_FRMSUPERVISOR::LBLMMODKORVANDE_Click() {
    tratar("S113062", "LBLMMODKORVANDE_Click", [&] {
        CMBMODULOKORVANDE->setCurrentText(QString());
        LBLCODCMS.clear();
        moduloDoCodigo.clear();
    });
}

void SIS_FRMSUPERVISOR::LBLMFORMULARIOKORVA_Click() {
    tratar("S113061", "LBLMFORMULARIOKORVA_Click", [&] {
        CMBFORMULARIO->setCurrentText(QString());
        LBLCODCFS.clear();
    });
}

void SIS_FRMSUPERVISOR::LBLMUSSUARIO_Click() {
    tratar("S113063", "LBLMUSSUARIO_Click", [&] {
        CMBUSUARIO->setCurrentText(QString());
        LBLCODUSUARIO.clear();
    });
}

void SIS_FRMSUPERVISOR::BTAPAGADOR_Click() {
    tratar("S113002", "BTAPAGADOR_Click", [&] {
        LBLCODCMS.clear();
        CMBMODULOKORVANDE->setCurrentText(QString());
        moduloDoCodigo.clear();
        CMBFORMULARIO->setCurrentText(QString());
        LBLCODCFS.clear();
        TXTCODIGOERRO->clear();
        CMBUSUARIO->setCurrentText(QString());
        LBLCODUSUARIO.clear();
        CMBCOMPUTADOR->setCurrentText(QString());
    });
}

void SIS_FRMSUPERVISOR::GRIDERRO_Click() {
    tratar("S113060", "GRIDERRO_Click", [&] {
        if (LBLOPERACAO->text() != QString::fromUtf8(MODO_LOG)) return;
        const int r = GRIDERRO->Row();
        if (r < 1) return;
        CMBCOMPUTADOR->setCurrentText(GRIDERRO->TextMatrix(r, 3));
        usuarioDaLinhaClicada = r <= usuariosDasLinhas.size() ? usuariosDasLinhas[r - 1] : 0;
        // The row's user stands as the box's choice, not a namesake picked before.
        CMBUSUARIO->setCurrentIndex(usuarioDaLinhaClicada > 0 ? CMBUSUARIO->findData(usuarioDaLinhaClicada) : -1);
        CMBUSUARIO->setCurrentText(GRIDERRO->TextMatrix(r, 0));
        CMBTIPOLOG->setCurrentText(GRIDERRO->TextMatrix(r, 4));
        // The user box now names the row's user: the user filter follows it
        // rather than keep the code of a name picked before.
        LBLCODUSUARIO = usuarioDaLinhaClicada > 0 ? QString::number(usuarioDaLinhaClicada) : QString();
        BTFECHARLOG->show();
    });
}

bool SIS_FRMSUPERVISOR::lerDataEmissao(QString &dataSql) {
    dataSql.clear();
    if (MSKDATAEMISSAO->Text() == MSKDATAEMISSAO->textoVazio()) return true;
    const QDate d = QDate::fromString(MSKDATAEMISSAO->Text(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) {
        // An incomplete or impossible date is refused before any query.
        MsgBox(QStringLiteral("DATA INVALIDA !"), Botoes::Ok, Icone::Exclamacao, QStringLiteral("ATENÇÃO"));
        MSKDATAEMISSAO->setFocus();
        return false;
    }
    dataSql = d.toString(QStringLiteral("yyyy-MM-dd"));
    return true;
}

void SIS_FRMSUPERVISOR::AJUSTAR_GRIDLOG() {
    tratar("S113054", "AJUSTAR_GRIDLOG", [&] {
        BTIMPRIMIR->hide();
        const auto E = Alinhamento::Esquerda, C = Alinhamento::Centro, G = Alinhamento::Geral;
        static const ColunaLista colunas[] = {{"USUARIO", 2500, C},     {"DT.ABERTURA", 1300, G},
                                              {"HR.ABERTURA", 1300, E}, {"COMPUTADOR", 3000, E},
                                              {"TIPO DE LOG", 2000, E}, {"STATUS", 1000, E},
                                              {"DT.FECHTO", 1300, G},   {"HR.FECHTO", 1300, E}};
        montarLista(GRIDERRO, colunas, 8);
        usuariosDasLinhas.clear();
    });
}

void SIS_FRMSUPERVISOR::CARREGAR_GRIDLOG() {
    tratar("S113055", "CARREGAR_GRIDLOG", [&] {
        AJUSTAR_GRIDLOG();
        QString data;
        if (!lerDataEmissao(data)) return;
        FiltroSessoesPainel filtro;
        if (OPTABERTO->isChecked()) filtro.situacao = QStringLiteral("E");
        else if (OPTFECHADO->isChecked()) filtro.situacao = QStringLiteral("F");
        filtro.computador = CMBCOMPUTADOR->currentText();
        filtro.cus = LBLCODUSUARIO;
        if (CMBTIPOLOG->currentText() != QString::fromUtf8(TODOS_TIPOS)) filtro.tipoLog = CMBTIPOLOG->currentText();
        filtro.dia = data;
        // The names of the users, from the main database.
        QHash<qint64, QString> nomes;
        {
            Conexao &m = banco(QStringLiteral("KORVANDE"));
            nomes = nomesDosUsuarios(m);
            FECHAR_CONEXAO();
        }
        Conexao &c = banco(QStringLiteral("KORVANDE_LOG"));
        Recordset rs = abrirSessoesPainel(c, filtro);
        if (rs.EOF_()) {
            MsgBox(QString::fromUtf8(SEM_SELECAO), Botoes::Ok, Icone::Exclamacao, QStringLiteral("ATENÇÃO"));
            BTFECHAR_Click();
            rs.Close();
            FECHAR_CONEXAO();
            return;
        }
        // Each row read once, straight into the grid (the columns found once).
        const int CUS = rs.indice(QStringLiteral("CUS")), DT_ABRE = rs.indice(QStringLiteral("DT_ABRE")),
                  HR_ABRE = rs.indice(QStringLiteral("HR_ABRE")), COMPUTADOR = rs.indice(QStringLiteral("COMPUTADOR")),
                  TIPO_LOG = rs.indice(QStringLiteral("TIPO_LOG")), SIT_REG = rs.indice(QStringLiteral("SIT_REG")),
                  DT_FECHA = rs.indice(QStringLiteral("DT_FECHA")), HR_FECHA = rs.indice(QStringLiteral("HR_FECHA"));
        QString dia;
        PreenchimentoGrade linhas(GRIDERRO);
        auto diaBr = [&](int i) {
            const ValorCampo v = rs.valor(i);
            if (dataBrDoValor(v, dia)) linhas << dia;
            else linhas << v;
        };
        for (; !rs.EOF_(); rs.MoveNext()) {
            // The user's code from the value already read (a text that is no
            // whole number goes the recordset's way, which fails on it).
            const ValorCampo cus = rs.valor(CUS);
            bool inteiro = false;
            qint64 codigo = cus.isNull() ? 0 : cus.toLongLong(&inteiro);
            if (!cus.isNull() && !inteiro) codigo = rs.numero(QStringLiteral("CUS"));
            usuariosDasLinhas << qint32(codigo);
            linhas.linha();
            linhas << nomes.value(codigo);
            diaBr(DT_ABRE);
            linhas << rs.valor(HR_ABRE) << rs.valor(COMPUTADOR) << rs.valor(TIPO_LOG);
            linhas << (rs.valor(SIT_REG).toString() == u"E" ? QLatin1StringView("LOGADO") : QLatin1StringView("FECHADO"));
            diaBr(DT_FECHA);
            linhas << rs.valor(HR_FECHA);
        }
        rs.Close();
        FECHAR_CONEXAO();
        linhas.concluir();
        // The stepping ends on the spare row; once it is dropped, the last
        // listed row is the current one.
        GRIDERRO->setRow(GRIDERRO->Rows() - 1);
        BTIMPRIMIR->show();
        LBLITG->setText(QString::number(linhas.linhas()));
        LBLITG->show();
        GRIDERRO->show();
        GRIDERRO->setEnabled(true);
    });
}

void SIS_FRMSUPERVISOR::AJUSTAR_GRIDERRO(bool detalhado) {
    tratar(detalhado ? "S113057" : "S113053", "AJUSTAR_GRIDERRO", [&] {
        BTIMPRIMIR->hide();
        const auto E = Alinhamento::Esquerda, C = Alinhamento::Centro;
        static const ColunaLista geral[] = {{"NR ERRO", 1000, C},      {"CODIGO", 1000, E},     {"ERRO", 5000, E},
                                            {"EMISSAO", 1100, C},      {"HORA", 900, C},        {"QTDE", 1000, E},
                                            {"MODULO", 2500, E},       {"FORMULARIO", 2500, E}, {"PROCESSO", 5000, E},
                                            {"PROCEDIMENTO", 5000, E}, {"TOPICO", 5000, E},     {"AST", 5000, E},
                                            {"SPS", 5000, E}};
        static const ColunaLista detalhe[] = {
            {"NR ERRO", 1000, C},    {"DATA EMISSÃO", 1500, E}, {"HORA", 800, E},          {"FORMULARIO", 2500, E},
            {"ERRO", 3000, E},       {"CODIGO", 1000, E},       {"USUARIO", 2000, E},      {"COMPUTADOR", 3000, E},
            {"PROCESSO", 5000, E},   {"PROCEDIMENTO", 5000, E}, {"TOPICO", 5000, E},       {"AST", 5000, E},
            {"STATUS", 10000, E}};
        montarLista(GRIDERRO, detalhado ? detalhe : geral, 13);
    });
}

void SIS_FRMSUPERVISOR::CARREGAR_GRIDERRO() { carregarErros(false); }

void SIS_FRMSUPERVISOR::CARREGAR_GRIDERRO_DETALHADO() { carregarErros(true); }

void SIS_FRMSUPERVISOR::carregarErros(bool detalhado) {
    tratar(detalhado ? "S113056" : "S113052", detalhado ? "CARREGAR_GRIDERRO_DETALHADO" : "CARREGAR_GRIDERRO", [&] {
        AJUSTAR_GRIDERRO(detalhado);
        QString data;
        if (!lerDataEmissao(data)) return;
        FiltroErrosPainel filtro;
        filtro.detalhado = detalhado;
        filtro.cus = LBLCODUSUARIO;
        filtro.dia = data;
        filtro.codigoErro = TXTCODIGOERRO->text();
        filtro.cms = LBLCODCMS;
        filtro.cfs = LBLCODCFS;
        filtro.ordenar = CMBORDENAR->currentText();
        Recordset rs = abrirErrosPainel(filtro);
        if (rs.EOF_()) {
            MsgBox(QString::fromUtf8(SEM_SELECAO), Botoes::Ok, Icone::Exclamacao, QStringLiteral("ATENÇÃO"));
            BTFECHAR_Click();
            rs.Close();
            FECHAR_CONEXAO();
            return;
        }
        // Each row read once, straight into the grid: the columns found once,
        // the values written as they come and the composed cells made in
        // one buffer.
        auto col = [&](const char *nome) {
            const int i = rs.indice(QLatin1String(nome));
            if (i < 0) throw ErroBanco(QStringLiteral("coluna inexistente: ") + QLatin1String(nome));
            return i;
        };
        const int NR_ERRO = col("NR_ERRO"), COD_ERRO = col("COD_ERRO"), ERRO = col("ERRO"), DT_EM = col("DT_EM"),
                  HR_EM = col("HR_EM"), FORMULARIO = col("FORMULARIO"), PSE = col("PSE"), SEL = col("SEL"),
                  PRC = col("PRC"), NOME_PROCEDIMENTO = col("NOME_PROCEDIMENTO"), TOP = col("TOP"),
                  NOME_TOPICO = col("NOME_TOPICO"), AST = col("AST"), ASSUNTO = col("ASSUNTO"), STATUS = col("STATUS");
        const int QTDE = detalhado ? -1 : col("QTDE"), NOME_MODULO = detalhado ? -1 : col("NOME_MODULO");
        const int CUS = detalhado ? col("CUS") : -1, USUARIO = detalhado ? col("USUARIO") : -1,
                  COMPUTADOR = detalhado ? col("COMPUTADOR") : -1;
        QString celula;
        PreenchimentoGrade linhas(GRIDERRO);
        auto diaBr = [&](int i) {
            const ValorCampo v = rs.valor(i);
            if (dataBrDoValor(v, celula)) linhas << celula;
            else linhas << v;
        };
        auto composto = [&](int cod, int texto, bool pad) {
            const ValorCampo t = rs.valor(texto);
            celula.truncate(0);
            if (!t.isNull()) {
                acrescentarValor(celula, rs.valor(cod));
                if (pad && !celula.isEmpty()) {
                    // The "0000" number pattern: at least four digits, the
                    // sign before the zeros.
                    const qsizetype sinal = celula.startsWith(u'-') ? 1 : 0;
                    const qsizetype digitos = celula.size() - sinal;
                    if (digitos < 4) celula.insert(sinal, QString(4 - digitos, u'0'));
                }
                celula += u'-';
                acrescentarValor(celula, t);
            }
            linhas << celula;
        };
        for (; !rs.EOF_(); rs.MoveNext()) {
            linhas.linha();
            if (!detalhado) {
                linhas << rs.valor(NR_ERRO) << rs.valor(COD_ERRO) << rs.valor(ERRO);
                diaBr(DT_EM);
                linhas << rs.valor(HR_EM) << rs.valor(QTDE) << rs.valor(NOME_MODULO) << rs.valor(FORMULARIO);
            } else {
                linhas << rs.valor(NR_ERRO);
                diaBr(DT_EM);
                linhas << rs.valor(HR_EM) << rs.valor(FORMULARIO) << rs.valor(ERRO) << rs.valor(COD_ERRO);
                celula.truncate(0);
                if (!rs.valor(CUS).isNull()) {
                    acrescentarValor(celula, rs.valor(CUS));
                    celula += u'-';
                    acrescentarValor(celula, rs.valor(USUARIO));
                }
                linhas << celula << rs.valor(COMPUTADOR);
            }
            composto(PSE, SEL, !detalhado);
            composto(PRC, NOME_PROCEDIMENTO, !detalhado);
            composto(TOP, NOME_TOPICO, !detalhado);
            composto(AST, ASSUNTO, !detalhado);
            linhas << rs.valor(STATUS);
        }
        rs.Close();
        FECHAR_CONEXAO();
        linhas.concluir();
        // The stepping ends on the spare row; once it is dropped, the last
        // listed row is the current one.
        GRIDERRO->setRow(GRIDERRO->Rows() - 1);
        BTIMPRIMIR->show();
        LBLITG->setText(QString::number(linhas.linhas()));
        LBLITG->show();
        if (!detalhado) GRIDERRO->show();
        GRIDERRO->setEnabled(true);
    });
}

// ---- Releases, reset and purge ----------------------------------------------------------

void SIS_FRMSUPERVISOR::BTFECHARLOG_Click() {
    tratar("S113019", "BTFECHARLOG_Click", [&] {
        if (MsgBox(QStringLiteral("DESEJA REALMENTE LIBERAR O BLOQUEIO DE SEGURANÇA ?"), Botoes::SimNao, Icone::Nenhum,
                   QStringLiteral("Atenção")) == Resposta::Sim &&
            exigirSupervisor()) {
            // The release closes the rows of the user of the clicked row, taken
            // at the click: a search or another mode since moves the grid's row.
            FECHAR_KORVANDE_LOG(CMBTIPOLOG->currentText(), usuarioDaLinhaClicada);
            MsgBox(QStringLiteral("LIBERADO COM SUCESSO!!!!!!"));
        }
        usuarioDaLinhaClicada = 0;
        LBLCODUSUARIO.clear();
        CMBCOMPUTADOR->setCurrentText(QString());
        CMBUSUARIO->setCurrentText(QString());
        CMBTIPOLOG->setCurrentText(QString::fromUtf8(TODOS_TIPOS));
        CARREGAR_GRIDLOG();
        BTFECHARLOG->hide();
    });
}

void SIS_FRMSUPERVISOR::liberar(const char *codigo, const char *rotina, const char *tipo, const char *pergunta) {
    tratar(codigo, rotina, [&] {
        if (MsgBox(QString::fromUtf8(pergunta), Botoes::SimNao, Icone::Nenhum, QStringLiteral("Atenção")) !=
            Resposta::Sim)
            return;
        if (!exigirSupervisor()) return;
        FECHAR_KORVANDE_LOG(QString::fromLatin1(tipo), 9999);
        MsgBox(QStringLiteral("LIBERADO COM SUCESSO!!!!!!"));
    });
}

void SIS_FRMSUPERVISOR::BTLIBERARFISCAL_Click() {
    liberar("S113025", "BTLIBERARFISCAL_Click", "FISCAL",
            "DESEJA REALMENTE LIBERAR O BLOQUEIO DE SEGURANÇA DA EMISSÃO DE NOTA ?");
}

void SIS_FRMSUPERVISOR::BTLIBERARPRNF_Click() {
    liberar("S113026", "BTLIBERARPRNF_Click", "PRENOTA", "DESEJA REALMENTE LIBERAR O BLOQUEIO DE SEGURANÇA DA PRENOTA ?");
}

void SIS_FRMSUPERVISOR::BTLIBERARXML_Click() {
    liberar("S113027", "BTLIBERARXML_Click", "XML",
            "DESEJA REALMENTE LIBERAR O BLOQUEIO DE SEGURANÇA DA IMPORTAÇÃO DO ARQUIVO XML ?");
}

void SIS_FRMSUPERVISOR::BTRESET_Click() {
    tratar("S113032", "BTRESET_Click", [&] {
        if (!exigirSupervisor()) return;
        fecharSessoesAbertas();
    });
}

void SIS_FRMSUPERVISOR::BTDELETAR_Click() {
    tratar("S113012", "BTDELETAR_Click", [&] {
        if (!exigirSupervisor()) return;
        apagarErros();
        GRIDERRO->hide();
        BTFECHAR->hide();
        BTDELETAR->hide();
        BTERRO->show();
    });
}

void SIS_FRMSUPERVISOR::BTFECHAR_Click() {
    tratar("S113018", "BTFECHAR_Click", [&] {
        GRIDERRO->hide();
        BTFECHAR->hide();
        BTDELETAR->hide();
        BTERRO->show();
        BTLOGADO->show();
        BTIMPRIMIR->hide();
    });
}

}  // namespace korv
